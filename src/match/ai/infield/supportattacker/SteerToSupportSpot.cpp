/*
 * Ends the inherited run by changing to WaitAtSupportSpot when PositioningRun finds the spot
 * reached.
 */
#include "match/ai/infield/supportattacker/SteerToSupportSpot.h"

#include "fsm/IFSM.h"
#include "match/ai/infield/supportattacker/WaitAtSupportSpot.h"

namespace infield {

void SteerToSupportSpot::ChangeToHold() { Machine()->ChangeState<WaitAtSupportSpot>(); }

} // namespace infield
