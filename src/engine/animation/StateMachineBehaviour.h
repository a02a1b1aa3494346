#pragma once
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/animation/BehaviourSettings.h"

namespace engine {

class Animator;

// Behaviour attached to an animator state in the controller file. Every animator gets its own
// instances, made by the class name registered with StateMachineBehaviourRegistry. The animator
// calls OnStateEnter when a transition into the state starts, OnStateUpdate on every update while
// the state plays (also while it is fading in or out), and OnStateExit when the state has stopped
// playing (at the end of the transition that leaves it).
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;

    // Reads the fields the controller file gives this behaviour; called once, before any callback.
    virtual void Configure(const BehaviourSettings& settings) {}

    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {}
    virtual void OnStateUpdate(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {}
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {}
};

} // namespace engine
