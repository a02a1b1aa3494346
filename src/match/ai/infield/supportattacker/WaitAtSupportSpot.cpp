/*
 * Ends the inherited hold by changing to SteerToSupportSpot when PositioningHold finds the player
 * off the spot.
 */
#include "match/ai/infield/supportattacker/WaitAtSupportSpot.h"

#include "fsm/IFSM.h"
#include "match/ai/infield/supportattacker/SteerToSupportSpot.h"

namespace infield {

void WaitAtSupportSpot::ChangeToRun() { Machine()->ChangeState<SteerToSupportSpot>(); }

} // namespace infield
