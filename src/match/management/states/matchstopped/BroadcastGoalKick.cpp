/*
 * Ends the goal-kick announcement by starting the goal-kick wait through MatchOnMachine rather
 * than Machine().
 */
#include "match/management/states/matchstopped/BroadcastGoalKick.h"

#include "match/management/states/MatchState.h"
#include "match/management/states/matchon/WaitForGoalKickToComplete.h"

namespace matchstates {

void BroadcastGoalKick::TimeUp() { MatchOnMachine(*this).ChangeState<WaitForGoalKickToComplete>(); }

} // namespace matchstates
