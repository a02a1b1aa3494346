/*
 * Counts down a pause that is set afresh on each entry, then changes state on the root machine,
 * because heading home is a main state and not a step of the kick.
 */
#include "match/ai/goalkeeper/takegoalkick/RecoverFromKick.h"

#include "common/Globals.h"
#include "engine/time/Time.h"
#include "match/ai/goalkeeper/GoToHomeMainState.h"
#include "match/ai/goalkeeper/GoalKeeperStateSupport.h"

namespace goalkeeper::takegoalkick {

void RecoverFromKick::Enter() {
    BState::Enter();
    waitTime = Globals::RecoverFromKickWaitTime;
}

void RecoverFromKick::Execute() {
    BState::Execute();
    waitTime -= engine::Time::deltaTime;
    if (waitTime <= 0.0f) RootOf(*this).ChangeState<GoToHomeMainState>();
}

} // namespace goalkeeper::takegoalkick
