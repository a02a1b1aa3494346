/*
 * Runs the counter kick and, once GoalKeeperHoldingBall turns false, sends the team to attack if
 * AttackCounterKick was current and to defend otherwise.
 */
#include "match/ai/team/CounterKickMainState.h"

#include "match/ai/team/SetPieceSupport.h"
#include "match/ai/team/TeamStateSupport.h"

namespace team {

void CounterKickMainState::Execute() {
    SetPieceMainState::Execute();
    if (!IsActive() || GoalKeeperHoldingBall(TeamOf(*this))) return;
    LeaveSetPiece(*this, IsCurrentState<AttackCounterKick>() ? OpenPlay::Attack : OpenPlay::Defend, false);
}

void CounterKickMainState::Exit() {
    SetPieceMainState::Exit();
    GoalKeeperHasBall = false;
}

} // namespace team
