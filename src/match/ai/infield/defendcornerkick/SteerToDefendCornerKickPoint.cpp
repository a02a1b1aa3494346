/*
 * Ends the run to a defend point by changing to WaitAtDefendCornerKickPoint; the rest comes from
 * CornerKickRun.
 */
#include "match/ai/infield/defendcornerkick/SteerToDefendCornerKickPoint.h"

#include "fsm/IFSM.h"
#include "match/ai/infield/defendcornerkick/WaitAtDefendCornerKickPoint.h"

namespace infield {

void SteerToDefendCornerKickPoint::ChangeToWait() { Machine()->ChangeState<WaitAtDefendCornerKickPoint>(); }

} // namespace infield
