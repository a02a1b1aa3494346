#pragma once
#include "fsm/BHState.h"
#include "match/ai/goalkeeper/gotohome/SteerToHome.h"
#include "match/ai/goalkeeper/gotohome/WaitAtHome.h"

namespace goalkeeper {

// Back to the home position while the keeper's team has the ball.
class GoToHomeMainState : public BHState {
public:
    void AddStates() override {
        AddState<SteerToHome>();
        AddState<WaitAtHome>();
        SetInitialState<SteerToHome>();
    }
};

} // namespace goalkeeper
