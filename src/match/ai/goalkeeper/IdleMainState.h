#pragma once
#include "fsm/BHState.h"
#include "match/ai/goalkeeper/idle/CheckIfHasBall.h"
#include "match/ai/goalkeeper/idle/CheckIfIHaveToTendGoal.h"
#include "match/ai/goalkeeper/idle/HoldBall.h"

namespace goalkeeper {

// Standing with or without the ball until something calls for the keeper.
class IdleMainState : public BHState {
public:
    void AddStates() override {
        AddState<CheckIfHasBall>();
        AddState<CheckIfIHaveToTendGoal>();
        AddState<HoldBall>();
        SetInitialState<CheckIfHasBall>();
    }

    void Enter() override;
    void Exit() override;

private:
    void HandleInstructedToWait();
};

} // namespace goalkeeper
