/*
 * Ends the inherited pause by changing to FindRandomPointToAttackCornerKick, which closes the loop
 * of choosing, running and waiting.
 */
#include "match/ai/infield/supportcornerkick/WaitAtAttackCornerKickPoint.h"

#include "fsm/IFSM.h"
#include "match/ai/infield/supportcornerkick/FindRandomPointToAttackCornerKick.h"

namespace infield {

void WaitAtAttackCornerKickPoint::ChangeToChoose() { Machine()->ChangeState<FindRandomPointToAttackCornerKick>(); }

} // namespace infield
