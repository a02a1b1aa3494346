#pragma once
#include "match/ai/team/SetPieceMainState.h"
#include "match/ai/team/throwin/DefendThrowIn.h"
#include "match/ai/team/throwin/PrepareForThrowIn.h"
#include "match/ai/team/throwin/TakeThrowIn.h"

namespace team {

// A throw-in, for either side: the taking side puts its thrower on the line, the other marks.
class ThrowInMainState : public SetPieceMainState {
public:
    void AddStates() override {
        AddState<DefendThrowIn>();
        AddState<PrepareForThrowIn>();
        AddState<TakeThrowIn>();
        SetInitialState<PrepareForThrowIn>();
    }
};

} // namespace team
