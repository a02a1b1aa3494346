/*
 * Holds the game at time scale 0 between a pause and OnExitMatchPaused.
 */
#include "match/management/states/matchon/MatchPausedMainState.h"

#include "common/ActionUtility.h"
#include "engine/time/Time.h"
#include "fsm/IFSM.h"
#include "match/management/MatchManager.h"
#include "match/management/states/MatchState.h"
#include "match/management/states/matchon/ExhaustHalf.h"

namespace matchstates {

void MatchPausedMainState::Enter() {
    BState::Enter();
    ManagerOf(*this).OnExitMatchPaused.Add<&MatchPausedMainState::ResumeRequested>(this);
    engine::Time::timeScale = 0.0f;
}

void MatchPausedMainState::Exit() {
    BState::Exit();
    MatchManager& manager = ManagerOf(*this);
    // Sets normal speed, whatever the scale was before the pause, and does so before listeners
    // hear that the pause is over.
    engine::Time::timeScale = 1.0f;
    manager.OnExitMatchPaused.Remove<&MatchPausedMainState::ResumeRequested>(this);
    ActionUtility::Invoke_Action(manager.OnExitMatchPausedState);
}

// Re-entering ExhaustHalf binds its handlers again and starts a new clock routine.
void MatchPausedMainState::ResumeRequested() { Machine()->ChangeState<ExhaustHalf>(); }

} // namespace matchstates
