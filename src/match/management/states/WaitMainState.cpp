/*
 * Listens for OnInitialize while the state is active and answers it by moving the root machine on
 * to InitMainState.
 */
#include "match/management/states/WaitMainState.h"

#include "fsm/IFSM.h"
#include "match/management/MatchManager.h"
#include "match/management/states/InitMainState.h"
#include "match/management/states/MatchState.h"

namespace matchstates {

void WaitMainState::Enter() {
    BState::Enter();
    ManagerOf(*this).OnInitialize.Add<&WaitMainState::Initialize_Requested>(this);
}

void WaitMainState::Exit() {
    BState::Exit();
    // Names the same method and object as the Add in Enter, which is what unbinds it.
    ManagerOf(*this).OnInitialize.Remove<&WaitMainState::Initialize_Requested>(this);
}

void WaitMainState::Initialize_Requested() { SuperMachine()->ChangeState<InitMainState>(); }

} // namespace matchstates
