#pragma once
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/Event.h"

// Sits on the end state of the tackled (fall and get-up) animation: raises OnExit when the animator
// leaves that state, which sends the tackled player back into play.
class FinishTackledAnimBehaviour : public engine::StateMachineBehaviour {
public:
    engine::Event<> OnExit;

    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};
