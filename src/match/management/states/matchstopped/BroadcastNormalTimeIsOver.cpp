/*
 * Moves on to NormalTimeOver through its own Machine(), so the match stays stopped.
 */
#include "match/management/states/matchstopped/BroadcastNormalTimeIsOver.h"

#include "fsm/IFSM.h"
#include "match/management/states/matchstopped/NormalTimeOver.h"

namespace matchstates {

void BroadcastNormalTimeIsOver::TimeUp() { Machine()->ChangeState<NormalTimeOver>(); }

} // namespace matchstates
