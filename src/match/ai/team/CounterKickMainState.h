#pragma once
#include "match/ai/team/SetPieceMainState.h"
#include "match/ai/team/counterkick/AttackCounterKick.h"
#include "match/ai/team/counterkick/DefendCounterKick.h"
#include "match/ai/team/counterkick/PrepareForCounterKick.h"

namespace team {

// A goalkeeper holds the ball in play: both teams line up while he puts it back into play, then the
// keeper's side attacks and the other defends. Should the ball leave the keeper's hands without the
// throw being reported (he drops it, or is called away), the counter kick ends there and open play
// sorts out who has the ball.
class CounterKickMainState : public SetPieceMainState {
public:
    void AddStates() override {
        AddState<AttackCounterKick>();
        AddState<DefendCounterKick>();
        AddState<PrepareForCounterKick>();
        SetInitialState<PrepareForCounterKick>();
    }

    void Execute() override;
    void Exit() override;

    // Our own keeper holds the ball (set just before the team comes here).
    bool GoalKeeperHasBall = false;
};

} // namespace team
