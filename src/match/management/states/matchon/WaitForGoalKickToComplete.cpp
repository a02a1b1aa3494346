/*
 * Times the order to take a goal kick and steers the camera around it. Enter turns automatic
 * following off and binds the teams, Execute sends the order once after the delay and then snaps
 * the camera to the ball, and a team's report that the kick is taken brings play back. Exit
 * unbinds the teams and turns following on again.
 */
#include "match/management/states/matchon/WaitForGoalKickToComplete.h"

#include "common/ActionUtility.h"
#include "engine/time/Time.h"
#include "fsm/IFSM.h"
#include "match/entities/Ball.h"
#include "match/entities/Team.h"
#include "match/management/CameraController.h"
#include "match/management/MatchManager.h"
#include "match/management/states/MatchState.h"
#include "match/management/states/matchon/ExhaustHalf.h"

namespace matchstates {

void WaitForGoalKickToComplete::Enter() {
    BState::Enter();
    MatchManager& manager = ManagerOf(*this);
    hasInvokedTakeGoalKickEvent = false;
    waitTime = 1.0f;
    // Following stays off for the whole wait, so the camera's move to the ball is the single snap
    // in Execute.
    CameraController::SetAutoFollow(false);
    for (Team* team : {manager.TeamAway, manager.TeamHome})
        if (team) manager.OnBroadcastTakeGoalKick.Add<&Team::Invoke_OnMessagedToTakeGoalKick>(team);
    for (Team* team : {manager.TeamAway, manager.TeamHome})
        if (team) team->OnTakeGoalKick.Add<&WaitForGoalKickToComplete::GoalKickTaken>(this);
}

void WaitForGoalKickToComplete::Execute() {
    BState::Execute();
    // Once the order is out, the state only waits for GoalKickTaken; no further order or snap
    // follows.
    if (hasInvokedTakeGoalKickEvent) return;
    waitTime -= engine::Time::deltaTime;
    if (waitTime >= 0.0f) return;
    // Set before the event, so the flag already holds while the teams' handlers run.
    hasInvokedTakeGoalKickEvent = true;
    ActionUtility::Invoke_Action(ManagerOf(*this).OnBroadcastTakeGoalKick);
    // The taking side has put the ball on its spot by now.
    if (Ball* ball = Ball::Instance()) CameraController::SnapTo(ball->NormalizedPosition());
}

void WaitForGoalKickToComplete::Exit() {
    BState::Exit();
    MatchManager& manager = ManagerOf(*this);
    // Done here and not in GoalKickTaken, so following returns however the state is left.
    CameraController::SetAutoFollow(true);
    for (Team* team : {manager.TeamAway, manager.TeamHome}) {
        if (!team) continue;
        manager.OnBroadcastTakeGoalKick.Remove<&Team::Invoke_OnMessagedToTakeGoalKick>(team);
        team->OnTakeGoalKick.Remove<&WaitForGoalKickToComplete::GoalKickTaken>(this);
    }
}

void WaitForGoalKickToComplete::GoalKickTaken() { Machine()->ChangeState<ExhaustHalf>(); }

} // namespace matchstates
