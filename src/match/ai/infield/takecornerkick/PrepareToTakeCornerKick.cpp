/*
 * Counts the taker's pause down by frame time and hands over to the state that picks a receiver
 * and crosses.
 */
#include "match/ai/infield/takecornerkick/PrepareToTakeCornerKick.h"

#include "engine/time/Time.h"
#include "fsm/IFSM.h"
#include "match/ai/infield/takecornerkick/AutomaticTakeCornerKick.h"

namespace infield {

void PrepareToTakeCornerKick::Execute() {
    BState::Execute();
    waitTime -= engine::Time::deltaTime;
    if (waitTime <= 0.0f) Machine()->ChangeState<AutomaticTakeCornerKick>();
}

} // namespace infield
