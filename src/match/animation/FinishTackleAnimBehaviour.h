#pragma once
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/Event.h"

// Sits on the end state of the tackle animation: raises OnExit when the animator leaves that state,
// which tells the tackler its tackle is over.
class FinishTackleAnimBehaviour : public engine::StateMachineBehaviour {
public:
    engine::Event<> OnExit;

    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};
