/*
 * Ends the inherited corner run by changing to WaitAtAttackCornerKickPoint when CornerKickRun
 * finds the point reached.
 */
#include "match/ai/infield/supportcornerkick/SteerToAttackCornerKickPoint.h"

#include "fsm/IFSM.h"
#include "match/ai/infield/supportcornerkick/WaitAtAttackCornerKickPoint.h"

namespace infield {

void SteerToAttackCornerKickPoint::ChangeToWait() { Machine()->ChangeState<WaitAtAttackCornerKickPoint>(); }

} // namespace infield
