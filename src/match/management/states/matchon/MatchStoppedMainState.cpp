/*
 * Runs the nested machine's own entry and then raises OnStopMatch, to which MatchOnMainState has
 * bound the teams.
 */
#include "match/management/states/matchon/MatchStoppedMainState.h"

#include "common/ActionUtility.h"
#include "match/management/MatchManager.h"
#include "match/management/states/MatchState.h"

namespace matchstates {

void MatchStoppedMainState::Enter() {
    BHState::Enter();
    ActionUtility::Invoke_Action(ManagerOf(*this).OnStopMatch);
}

} // namespace matchstates
