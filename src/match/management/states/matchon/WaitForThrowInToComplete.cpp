/*
 * Holds the match until a throw-in is taken, with a one-second timer and two sets of event links.
 * Enter links the broadcast to the teams and their reply to ThrowInTaken, Execute sends the ball
 * position once, and the reply moves on to ExhaustHalf. Exit removes the links and restores the
 * camera's auto-follow.
 */
#include "match/management/states/matchon/WaitForThrowInToComplete.h"

#include "common/ActionUtility.h"
#include "engine/time/Time.h"
#include "fsm/IFSM.h"
#include "match/entities/Team.h"
#include "match/management/CameraController.h"
#include "match/management/MatchManager.h"
#include "match/management/states/MatchState.h"
#include "match/management/states/matchon/ExhaustHalf.h"

namespace matchstates {

void WaitForThrowInToComplete::Enter() {
    BState::Enter();
    MatchManager& manager = ManagerOf(*this);
    hasInvokedTakeThrowInEvent = false;
    waitTime = 1.0f;
    CameraController::SetAutoFollow(false);
    for (Team* team : {manager.TeamAway, manager.TeamHome})
        if (team) manager.OnBroadcastTakeThrowIn.Add<&Team::Invoke_OnMessagedToTakeKThrowIn>(team);
    for (Team* team : {manager.TeamAway, manager.TeamHome})
        if (team) team->OnTakeThrowIn.Add<&WaitForThrowInToComplete::ThrowInTaken>(this);
}

void WaitForThrowInToComplete::Execute() {
    BState::Execute();
    if (hasInvokedTakeThrowInEvent) return;
    waitTime -= engine::Time::deltaTime;
    MatchManager& manager = ManagerOf(*this);
    // With nobody listening the flag stays unset and the timer keeps falling, so the check repeats
    // each frame and the broadcast goes out on the first one with a listener.
    if (waitTime >= 0.0f || !manager.OnBroadcastTakeThrowIn.HasListeners()) return;
    hasInvokedTakeThrowInEvent = true;
    ActionUtility::Invoke_Action(manager.CachedBallPosition, manager.OnBroadcastTakeThrowIn);
    CameraController::SnapTo(manager.CachedBallPosition);
}

void WaitForThrowInToComplete::Exit() {
    BState::Exit();
    MatchManager& manager = ManagerOf(*this);
    CameraController::SetAutoFollow(true);
    // Undoes the links pair by pair, so that entering again does not leave two of each.
    for (Team* team : {manager.TeamAway, manager.TeamHome}) {
        if (!team) continue;
        manager.OnBroadcastTakeThrowIn.Remove<&Team::Invoke_OnMessagedToTakeKThrowIn>(team);
        team->OnTakeThrowIn.Remove<&WaitForThrowInToComplete::ThrowInTaken>(this);
    }
}

void WaitForThrowInToComplete::ThrowInTaken() { Machine()->ChangeState<ExhaustHalf>(); }

} // namespace matchstates
