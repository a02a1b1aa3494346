#pragma once
#include "fsm/BHState.h"
#include "match/ai/team/throwin/DefendThrowIn.h"
#include "match/ai/team/throwin/PrepareForThrowIn.h"
#include "match/ai/team/throwin/TakeThrowIn.h"

namespace team {

// A throw-in, for either side.
class ThrowInMainState : public BHState {
public:
    void AddStates() override {
        AddState<DefendThrowIn>();
        AddState<PrepareForThrowIn>();
        AddState<TakeThrowIn>();
        SetInitialState<PrepareForThrowIn>();
    }
};

} // namespace team
