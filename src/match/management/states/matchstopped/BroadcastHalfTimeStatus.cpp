/*
 * Moves on to HalfTime through its own Machine(), so the match stays stopped.
 */
#include "match/management/states/matchstopped/BroadcastHalfTimeStatus.h"

#include "fsm/IFSM.h"
#include "match/management/states/matchstopped/HalfTime.h"

namespace matchstates {

void BroadcastHalfTimeStatus::TimeUp() { Machine()->ChangeState<HalfTime>(); }

} // namespace matchstates
