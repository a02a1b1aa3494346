/*
 * Ends the throw-in announcement by starting the throw-in wait through MatchOnMachine rather than
 * Machine().
 */
#include "match/management/states/matchstopped/BroadcastThrowIn.h"

#include "match/management/states/MatchState.h"
#include "match/management/states/matchon/WaitForThrowInToComplete.h"

namespace matchstates {

void BroadcastThrowIn::TimeUp() { MatchOnMachine(*this).ChangeState<WaitForThrowInToComplete>(); }

} // namespace matchstates
