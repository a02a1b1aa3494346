#pragma once
#include "fsm/BHState.h"
#include "match/ai/goalkeeper/interceptshot/CheckIfIShouldDiveOrMoveToInterceptPoint.h"
#include "match/ai/goalkeeper/interceptshot/DiveToInterceptPoint.h"
#include "match/ai/goalkeeper/interceptshot/MoveToInterceptPoint.h"

namespace goalkeeper {

// A shot is on its way into the keeper's goal: reach the ball by a dive or a step.
class InterceptShotMainState : public BHState {
public:
    void AddStates() override {
        AddState<CheckIfIShouldDiveOrMoveToInterceptPoint>();
        AddState<DiveToInterceptPoint>();
        AddState<MoveToInterceptPoint>();
        SetInitialState<CheckIfIShouldDiveOrMoveToInterceptPoint>();
    }
};

} // namespace goalkeeper
