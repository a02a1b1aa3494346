/*
 * Finds the manager and the match-on machine for a state, both by way of its SuperMachine.
 */
#include "match/management/states/MatchState.h"

#include <stdexcept>

#include "fsm/StateCast.h"
#include "match/management/MatchManagerFSM.h"
#include "match/management/states/MatchOnMainState.h"

namespace matchstates {

MatchManager& ManagerOf(const IState& state) {
    auto* host = StateCast<MatchManagerFSM>(state.SuperMachine());
    // Callers get a reference and need no null check of their own, because a missing host or owner
    // ends here.
    if (!host || !host->Owner) throw std::logic_error("the match machine has no match manager on its object");
    return *host->Owner;
}

IFSM& MatchOnMachine(const IState& state) {
    IFSM* root = state.SuperMachine();
    if (!root) throw std::logic_error("a match state ran outside the match machine");
    // MatchOnMainState has to be registered on the root machine for this lookup.
    return *root->GetState<MatchOnMainState>();
}

} // namespace matchstates
