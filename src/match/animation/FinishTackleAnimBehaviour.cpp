/*
 * Turns the animator's state-exit callback into an OnExit event without using its arguments.
 */
#include "match/animation/FinishTackleAnimBehaviour.h"

void FinishTackleAnimBehaviour::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int) { OnExit.Invoke(); }
