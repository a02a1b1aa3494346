/*
 * Brackets the half-time break with an enter and an exit event, and waits in between for
 * OnContinueToSecondHalf, which leads to SwitchSides.
 */
#include "match/management/states/matchstopped/HalfTime.h"

#include "common/ActionUtility.h"
#include "fsm/IFSM.h"
#include "match/management/MatchManager.h"
#include "match/management/states/MatchState.h"
#include "match/management/states/matchstopped/SwitchSides.h"

namespace matchstates {

void HalfTime::Enter() {
    BState::Enter();
    MatchManager& manager = ManagerOf(*this);
    // Linked before the enter event goes out, so an answer given during that event is not lost.
    manager.OnContinueToSecondHalf.Add<&HalfTime::ContinueToSecondHalf>(this);
    ActionUtility::Invoke_Action(manager.ScoreLine(false), manager.OnEnterHalfTimeState);
}

void HalfTime::Exit() {
    BState::Exit();
    MatchManager& manager = ManagerOf(*this);
    manager.OnContinueToSecondHalf.Remove<&HalfTime::ContinueToSecondHalf>(this);
    ActionUtility::Invoke_Action(manager.OnExitHalfTimeState);
}

void HalfTime::ContinueToSecondHalf() { Machine()->ChangeState<SwitchSides>(); }

} // namespace matchstates
