#pragma once
#include "fsm/BState.h"

namespace goalkeeper {

// Standing still while play is stopped, until the team gives an instruction.
class WaitMainState : public BState {
public:
    void Enter() override;
    void Exit() override;

private:
    void HandleInstructedToDefendCornerKick();
    void HandleInstructedToGoToHome();
    void HandleInstructedToTakeGoalKick();
};

} // namespace goalkeeper
