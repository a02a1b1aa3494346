/*
 * Registers the kick-off's three sub-states and names PrepareForKickOff the initial one, so the
 * taking and the waiting side start from the same step.
 */
#pragma once
#include "fsm/BHState.h"
#include "match/ai/team/kickoff/PrepareForKickOff.h"
#include "match/ai/team/kickoff/TakeKickOff.h"
#include "match/ai/team/kickoff/WaitForKickOff.h"

namespace team {

// A kick-off, for either side.
class KickOffMainState : public BHState {
public:
    void AddStates() override {
        AddState<TakeKickOff>();
        AddState<PrepareForKickOff>();
        AddState<WaitForKickOff>();
        SetInitialState<PrepareForKickOff>();
    }
};

} // namespace team
