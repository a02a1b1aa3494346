/*
 * Changes the SuperMachine's state as soon as it is entered, leaving for MatchOverMainState.
 */
#include "match/management/states/matchstopped/TriggerMatchOver.h"

#include "fsm/IFSM.h"
#include "match/management/states/MatchOverMainState.h"

namespace matchstates {

void TriggerMatchOver::Enter() {
    BState::Enter();
    SuperMachine()->ChangeState<MatchOverMainState>();
}

} // namespace matchstates
