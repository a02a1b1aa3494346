/*
 * Counts down a pause, then sends the keeper to GoToHomeMainState once the distribution layer is
 * at rest or the extra wait has run out.
 */
#include "match/ai/goalkeeper/kickball/RecoverFromKick.h"

#include "common/Globals.h"
#include "engine/time/Time.h"
#include "match/ai/goalkeeper/GoToHomeMainState.h"
#include "match/ai/goalkeeper/GoalKeeperStateSupport.h"
#include "match/entities/Player.h"

namespace goalkeeper::kickball {

void RecoverFromKick::Enter() {
    BState::Enter();
    waitTime = Globals::RecoverFromKickWaitTime;
}

void RecoverFromKick::Execute() {
    BState::Execute();
    waitTime -= engine::Time::deltaTime;
    if (waitTime > 0.0f) return;
    const bool atRest = IsAnimatorLayerInState(OwnerOf(*this), anim::DistributionLayer, anim::RestState);
    // waitTime doubles as the clock for the extra wait by running below zero; at -1 he leaves
    // whatever the animation shows.
    if (atRest || waitTime <= -MaxAnimationWait) RootOf(*this).ChangeState<GoToHomeMainState>();
}

} // namespace goalkeeper::kickball
