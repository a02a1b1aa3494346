/*
 * Ties each behaviour type to a name in the engine's registry.
 */
#include "match/animation/MatchAnimationBehaviours.h"

#include "engine/animation/StateMachineBehaviourRegistry.h"
#include "match/animation/FinishTackleAnimBehaviour.h"
#include "match/animation/FinishTackledAnimBehaviour.h"
#include "match/animation/WaitThenRandomlyChooseState.h"

void RegisterMatchAnimationBehaviours() {
    using engine::StateMachineBehaviourRegistry;
    // These strings are what the controllers in data/animators refer to, so they must stay the
    // same even if a class is renamed.
    StateMachineBehaviourRegistry::Register<WaitThenRandomlyChooseState>("WaitThenRandomlyChooseState");
    StateMachineBehaviourRegistry::Register<FinishTackleAnimBehaviour>("FinishTackleAnimBehaviour");
    StateMachineBehaviourRegistry::Register<FinishTackledAnimBehaviour>("FinishTackledAnimBehaviour");
}
