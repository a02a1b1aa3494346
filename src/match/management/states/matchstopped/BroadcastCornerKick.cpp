/*
 * Ends the corner announcement by starting the corner wait through MatchOnMachine, since that
 * state belongs to matchon.
 */
#include "match/management/states/matchstopped/BroadcastCornerKick.h"

#include "match/management/states/MatchState.h"
#include "match/management/states/matchon/WaitForCornerKickToComplete.h"

namespace matchstates {

void BroadcastCornerKick::TimeUp() { MatchOnMachine(*this).ChangeState<WaitForCornerKickToComplete>(); }

} // namespace matchstates
