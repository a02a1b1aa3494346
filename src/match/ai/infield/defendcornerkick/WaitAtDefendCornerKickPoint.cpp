/*
 * Ends the wait at a defend point by returning to FindRandomPointToDefendCornerKick for a new
 * draw.
 */
#include "match/ai/infield/defendcornerkick/WaitAtDefendCornerKickPoint.h"

#include "fsm/IFSM.h"
#include "match/ai/infield/defendcornerkick/FindRandomPointToDefendCornerKick.h"

namespace infield {

void WaitAtDefendCornerKickPoint::ChangeToChoose() { Machine()->ChangeState<FindRandomPointToDefendCornerKick>(); }

} // namespace infield
