/*
 * Ends the inherited hold by changing to SteerToThreat when PositioningHold finds the player off
 * target.
 */
#include "match/ai/infield/pickoutthreat/WaitAtThreatPosition.h"

#include "fsm/IFSM.h"
#include "match/ai/infield/pickoutthreat/SteerToThreat.h"

namespace infield {

void WaitAtThreatPosition::ChangeToRun() { Machine()->ChangeState<SteerToThreat>(); }

} // namespace infield
