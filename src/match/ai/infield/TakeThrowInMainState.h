#pragma once
#include "fsm/BHState.h"
#include "match/ai/infield/takethrowin/AutomaticTakeThrow.h"
#include "match/ai/infield/takethrowin/PrepareToTakeThrowIn.h"

namespace infield {

// Taking a throw-in: wait on the line, then throw to a free team-mate.
class TakeThrowInMainState : public BHState {
public:
    void AddStates() override {
        AddState<AutomaticTakeThrow>();
        AddState<PrepareToTakeThrowIn>();
        SetInitialState<PrepareToTakeThrowIn>();
    }
};

} // namespace infield
