/*
 * Forwards the animator's state-exit callback to the OnExit listeners, passing no arguments.
 */
#include "match/animation/FinishTackledAnimBehaviour.h"

void FinishTackledAnimBehaviour::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int) { OnExit.Invoke(); }
