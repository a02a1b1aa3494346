/*
 * Counts down a pause after the kick and then hands the root machine to GoToHomeMainState.
 */
#include "match/ai/infield/kickball/RecoverFromKick.h"

#include "common/Globals.h"
#include "engine/time/Time.h"
#include "match/ai/infield/GoToHomeMainState.h"
#include "match/ai/infield/InFieldStateSupport.h"
#include "match/entities/Player.h"

namespace infield {

void RecoverFromKick::Enter() {
    BState::Enter();
    waitTime = Globals::RecoverFromKickWaitTime;
}

void RecoverFromKick::Execute() {
    BState::Execute();
    if (waitTime > 0.0f) waitTime -= engine::Time::deltaTime;
    if (waitTime > 0.0f) return;
    // Tested on each frame once the pause is over, so a kick animation that outlasts the wait
    // holds the player here until its layer is at rest.
    if (IsAnimatorLayerInState(OwnerOf(*this), anim::KickLayer, anim::KickLayerRestState))
        RootOf(*this).ChangeState<GoToHomeMainState>();
}

} // namespace infield
