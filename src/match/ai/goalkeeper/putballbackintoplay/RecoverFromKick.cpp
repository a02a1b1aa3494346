/*
 * Counts down the pause and then changes the root machine to IdleMainState, whatever the animator
 * is doing.
 */
#include "match/ai/goalkeeper/putballbackintoplay/RecoverFromKick.h"

#include "common/Globals.h"
#include "engine/time/Time.h"
#include "match/ai/goalkeeper/GoalKeeperStateSupport.h"
#include "match/ai/goalkeeper/IdleMainState.h"

namespace goalkeeper::putballbackintoplay {

void RecoverFromKick::Enter() {
    BState::Enter();
    // Refilled on entry, because the last visit ran it down to zero or below.
    waitTime = Globals::RecoverFromKickWaitTime;
}

void RecoverFromKick::Execute() {
    BState::Execute();
    waitTime -= engine::Time::deltaTime;
    if (waitTime <= 0.0f) RootOf(*this).ChangeState<IdleMainState>();
}

} // namespace goalkeeper::putballbackintoplay
