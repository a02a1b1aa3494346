/*
 * Runs the pause before a kick-off as a one-shot timer framed by event links. Enter ties the
 * manager's broadcast to the teams and the teams' reply to this state, Execute sends the broadcast
 * when the time is up, and the reply reaches KickOffTaken, which moves on to ExhaustHalf. Exit
 * undoes both sets of links and turns the camera's auto-follow back on.
 */
#include "match/management/states/matchon/WaitForKickOffToComplete.h"

#include "common/ActionUtility.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "fsm/IFSM.h"
#include "match/entities/Ball.h"
#include "match/entities/Team.h"
#include "match/management/CameraController.h"
#include "match/management/MatchManager.h"
#include "match/management/states/MatchState.h"
#include "match/management/states/matchon/ExhaustHalf.h"

namespace matchstates {

void WaitForKickOffToComplete::Enter() {
    BState::Enter();
    MatchManager& manager = ManagerOf(*this);
    hasInvokedKickOffEvent = false;
    // Execute fires only below zero: with frames of 0.25 s the fourth brings this to 0 and the
    // fifth sends the broadcast.
    waitTime = 1.0f;
    CameraController::SetAutoFollow(false);
    if (Ball* ball = Ball::Instance()) {
        ball->Trap();
        if (manager.TransformCentreSpot) ball->SetPosition(manager.TransformCentreSpot->position());
    }
    for (Team* team : {manager.TeamAway, manager.TeamHome})
        if (team) manager.OnBroadcastTakeKickOff.Add<&Team::Invoke_OnMessagedToTakeKickOff>(team);
    for (Team* team : {manager.TeamAway, manager.TeamHome})
        if (team) team->OnTakeKickOff.Add<&WaitForKickOffToComplete::KickOffTaken>(this);
}

void WaitForKickOffToComplete::Execute() {
    BState::Execute();
    if (hasInvokedKickOffEvent) return;
    waitTime -= engine::Time::deltaTime;
    if (waitTime >= 0.0f) return;
    hasInvokedKickOffEvent = true;
    MatchManager& manager = ManagerOf(*this);
    ActionUtility::Invoke_Action(manager.OnBroadcastTakeKickOff);
    if (Ball* ball = Ball::Instance()) CameraController::SnapTo(ball->Position());
}

void WaitForKickOffToComplete::Exit() {
    BState::Exit();
    MatchManager& manager = ManagerOf(*this);
    CameraController::SetAutoFollow(true);
    // Each Remove must name the same method and object as its Add in Enter, or a later kick-off
    // report would still call into this state.
    for (Team* team : {manager.TeamAway, manager.TeamHome}) {
        if (!team) continue;
        manager.OnBroadcastTakeKickOff.Remove<&Team::Invoke_OnMessagedToTakeKickOff>(team);
        team->OnTakeKickOff.Remove<&WaitForKickOffToComplete::KickOffTaken>(this);
    }
}

void WaitForKickOffToComplete::KickOffTaken() { Machine()->ChangeState<ExhaustHalf>(); }

} // namespace matchstates
