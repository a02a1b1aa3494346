/*
 * Draws a random delay on entry, counts it down on each update, then writes a random variation
 * number to the animator until the state is left.
 */
#include "match/animation/WaitThenRandomlyChooseState.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/time/Time.h"

void WaitThenRandomlyChooseState::Configure(const engine::BehaviourSettings& settings) {
    waitTime = settings.Float("waitTime", waitTime);
    numberOfStates = settings.Int("numberOfStates", numberOfStates);
}

void WaitThenRandomlyChooseState::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    // Drawn afresh on each entry: with waitTime 3.0 and a draw of 0.5 the delay is 1.5 seconds.
    actualWaitTime = waitTime * engine::Random::value();
}

void WaitThenRandomlyChooseState::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    actualWaitTime -= engine::Time::deltaTime;
    if (actualWaitTime > 0.0f) return;
    // With no variations configured there is nothing to choose; "RandomState" stays as it is.
    if (numberOfStates < 1) return;
    // The upper bound is exclusive, hence the + 1: with numberOfStates at 3, Range(1, 4) gives 1,
    // 2 or 3.
    animator.SetInteger("RandomState", engine::Random::Range(1, numberOfStates + 1));
}

void WaitThenRandomlyChooseState::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    animator.SetInteger("RandomState", 0);
}
