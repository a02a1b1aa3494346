#include "match/management/states/MatchOnMainState.h"

#include "match/entities/Team.h"
#include "match/management/MatchManager.h"
#include "match/management/states/MatchState.h"

namespace matchstates {

void MatchOnMainState::Enter() {
    BHState::Enter();
    // A match is entered once; the flag keeps a second entry from stopping the teams twice per stop.
    if (_stopBound) return;
    MatchManager& manager = ManagerOf(*this);
    for (Team* team : {manager.TeamAway, manager.TeamHome})
        if (team) manager.OnStopMatch.Add<&Team::Invoke_OnMessagedToStop>(team);
    _stopBound = true;
}

} // namespace matchstates
