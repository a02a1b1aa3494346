/*
 * Times the order to take a corner and waits for the answer. Enter binds the teams to the order
 * and itself to their reports, Execute sends the order once after the delay, and a report from
 * either team returns the match to ExhaustHalf.
 */
#include "match/management/states/matchon/WaitForCornerKickToComplete.h"

#include "common/ActionUtility.h"
#include "engine/time/Time.h"
#include "fsm/IFSM.h"
#include "match/entities/Team.h"
#include "match/management/MatchManager.h"
#include "match/management/states/MatchState.h"
#include "match/management/states/matchon/ExhaustHalf.h"

namespace matchstates {

void WaitForCornerKickToComplete::Enter() {
    BState::Enter();
    MatchManager& manager = ManagerOf(*this);
    // Flag and timer are set anew on entry, so that each corner gets its own delay and order.
    hasInvokedTakeCornerKickEvent = false;
    waitTime = 1.0f;
    for (Team* team : {manager.TeamAway, manager.TeamHome})
        if (team) manager.OnBroadcastTakeCornerKick.Add<&Team::Invoke_OnMessagedToTakeCornerKick>(team);
    for (Team* team : {manager.TeamAway, manager.TeamHome})
        if (team) team->OnTakeCornerKick.Add<&WaitForCornerKickToComplete::CornerKickTaken>(this);
}

void WaitForCornerKickToComplete::Execute() {
    BState::Execute();
    if (hasInvokedTakeCornerKickEvent) return;
    waitTime -= engine::Time::deltaTime;
    // Zero still waits: with frames of 0.5 seconds the timer goes 0.5, 0, -0.5, and the order goes
    // out in the third frame.
    if (waitTime >= 0.0f) return;
    hasInvokedTakeCornerKickEvent = true;
    ActionUtility::Invoke_Action(ManagerOf(*this).OnBroadcastTakeCornerKick);
}

void WaitForCornerKickToComplete::Exit() {
    BState::Exit();
    MatchManager& manager = ManagerOf(*this);
    for (Team* team : {manager.TeamAway, manager.TeamHome}) {
        // A missing team was never bound in Enter, so there is nothing to remove.
        if (!team) continue;
        manager.OnBroadcastTakeCornerKick.Remove<&Team::Invoke_OnMessagedToTakeCornerKick>(team);
        team->OnTakeCornerKick.Remove<&WaitForCornerKickToComplete::CornerKickTaken>(this);
    }
}

void WaitForCornerKickToComplete::CornerKickTaken() { Machine()->ChangeState<ExhaustHalf>(); }

} // namespace matchstates
