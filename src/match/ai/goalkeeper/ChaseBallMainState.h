#pragma once
#include "fsm/BHState.h"
#include "match/ai/goalkeeper/chaseball/GetBall.h"
#include "match/ai/goalkeeper/chaseball/RunDownBall.h"

namespace goalkeeper {

// The keeper comes off its line for a loose ball and picks it up.
class ChaseBallMainState : public BHState {
public:
    void AddStates() override {
        AddState<RunDownBall>();
        AddState<GetBall>();
        SetInitialState<RunDownBall>();
    }

    void Enter() override;
    void Exit() override;

private:
    void HandleInstructedToGoToHome();
    void HandleInstructedToWait();
};

} // namespace goalkeeper
