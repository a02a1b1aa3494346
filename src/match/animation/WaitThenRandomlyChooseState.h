#pragma once
#include "engine/animation/StateMachineBehaviour.h"

// Sits on idle-like animator states: after a random share of waitTime in the state it keeps asking
// for one of the state's variations (the animator integer "RandomState", 1 to numberOfStates) on
// every update, and clears the request (0) when the state is left.
class WaitThenRandomlyChooseState : public engine::StateMachineBehaviour {
public:
    float waitTime = 3.0f;
    int numberOfStates = 0;
    float actualWaitTime = 0.0f;

    void Configure(const engine::BehaviourSettings& settings) override;
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};
