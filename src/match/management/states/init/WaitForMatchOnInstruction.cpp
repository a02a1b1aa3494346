/*
 * Bridges the set-up and the match. While the state is active, the manager's switch event is bound
 * to SwitchToMatchOn, and the enter and exit events tell listeners when the wait begins and ends.
 */
#include "match/management/states/init/WaitForMatchOnInstruction.h"

#include "common/ActionUtility.h"
#include "fsm/IFSM.h"
#include "match/management/MatchManager.h"
#include "match/management/states/MatchOnMainState.h"
#include "match/management/states/MatchState.h"

namespace matchstates {

void WaitForMatchOnInstruction::Enter() {
    BState::Enter();
    MatchManager& manager = ManagerOf(*this);
    manager.OnMesssagedToSwitchToMatchOn.Add<&WaitForMatchOnInstruction::SwitchToMatchOn>(this);
    // Raised after the binding, so a listener that answers at once is already heard.
    ActionUtility::Invoke_Action(manager.OnEnterWaitForMatchOnInstruction);
}

void WaitForMatchOnInstruction::Exit() {
    BState::Exit();
    MatchManager& manager = ManagerOf(*this);
    manager.OnMesssagedToSwitchToMatchOn.Remove<&WaitForMatchOnInstruction::SwitchToMatchOn>(this);
    ActionUtility::Invoke_Action(manager.OnExitWaitForMatchOnInstruction);
}

// Goes through the root machine, because MatchOnMainState sits beside InitMainState and not inside
// it.
void WaitForMatchOnInstruction::SwitchToMatchOn() { SuperMachine()->ChangeState<MatchOnMainState>(); }

} // namespace matchstates
