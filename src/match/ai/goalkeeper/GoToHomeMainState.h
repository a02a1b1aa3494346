#pragma once
#include "fsm/BHState.h"
#include "match/ai/goalkeeper/gotohome/SteerToHome.h"
#include "match/ai/goalkeeper/gotohome/WaitAtHome.h"

namespace goalkeeper {

// Back to the home position while the keeper's team has the ball; back to the goal when it loses it.
class GoToHomeMainState : public BHState {
public:
    void AddStates() override {
        AddState<SteerToHome>();
        AddState<WaitAtHome>();
        SetInitialState<SteerToHome>();
    }

    void Enter() override;
    void Execute() override;
    void ManualExecute() override;
    void Exit() override;

private:
    void HandleBecameTheClosestPlayerToBall();
    void HandleInstructedToWait();
};

} // namespace goalkeeper
