#pragma once
#include "fsm/BHState.h"
#include "match/management/states/init/Initialize.h"
#include "match/management/states/init/WaitForMatchOnInstruction.h"

namespace matchstates {

// Both teams are set up, then the manager waits for the user's go.
class InitMainState : public BHState {
public:
    void AddStates() override {
        AddState<matchstates::Initialize>();
        AddState<WaitForMatchOnInstruction>();
        SetInitialState<matchstates::Initialize>();
    }
};

} // namespace matchstates
