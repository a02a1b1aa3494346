/*
 * Ends the inherited run by changing to WaitAtThreatPosition when PositioningRun finds the target
 * reached.
 */
#include "match/ai/infield/pickoutthreat/SteerToThreat.h"

#include "fsm/IFSM.h"
#include "match/ai/infield/pickoutthreat/WaitAtThreatPosition.h"

namespace infield {

void SteerToThreat::ChangeToHold() { Machine()->ChangeState<WaitAtThreatPosition>(); }

} // namespace infield
