/*
 * Passes the manager's result text to the listeners of OnEnterMatchOverState with the on-screen
 * controls hidden, and raises OnExitMatchOverState when the state is left. Nothing here leaves the
 * state by itself.
 */
#include "match/management/states/MatchOverMainState.h"

#include "common/ActionUtility.h"
#include "match/management/MatchManager.h"
#include "match/management/OnScreenControls.h"
#include "match/management/states/MatchState.h"

namespace matchstates {

void MatchOverMainState::Enter() {
    BState::Enter();
    MatchManager& manager = ManagerOf(*this);
    OnScreenControls::SetVisible(false);
    ActionUtility::Invoke_Action(manager.ResultText(), manager.OnEnterMatchOverState);
}

void MatchOverMainState::Exit() {
    BState::Exit();
    ActionUtility::Invoke_Action(ManagerOf(*this).OnExitMatchOverState);
}

} // namespace matchstates
