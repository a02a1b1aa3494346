#pragma once
#include "fsm/BHState.h"
#include "match/ai/goalkeeper/chaseball/GetBall.h"
#include "match/ai/goalkeeper/chaseball/RunDownBall.h"

namespace goalkeeper {

// The keeper comes off his line for a loose ball: he picks it up in his own area and plays it on
// outside it. Sent home, he goes, unless the ball is already in his hands.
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
