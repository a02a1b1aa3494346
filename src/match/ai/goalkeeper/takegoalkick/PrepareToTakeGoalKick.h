#pragma once
#include "fsm/BState.h"

namespace goalkeeper {

// Waits at the ball before the first goal kick of the match. The wait is armed once, when the state
// object is made, so later goal kicks move on at once.
class PrepareToTakeGoalKick : public BState {
public:
    void Execute() override;

    float waitTime = 1.0f;
};

} // namespace goalkeeper
