#pragma once
#include "fsm/BHState.h"
#include "match/ai/team/counterkick/AttackCounterKick.h"
#include "match/ai/team/counterkick/DefendCounterKick.h"
#include "match/ai/team/counterkick/PrepareForCounterKick.h"

namespace team {

// A goalkeeper holds the ball in play: both teams line up while it puts the ball back into play.
class CounterKickMainState : public BHState {
public:
    void AddStates() override {
        AddState<AttackCounterKick>();
        AddState<DefendCounterKick>();
        AddState<PrepareForCounterKick>();
        SetInitialState<PrepareForCounterKick>();
    }

    // Our own keeper holds the ball (set just before the team comes here).
    bool GoalKeeperHasBall = false;
};

} // namespace team
