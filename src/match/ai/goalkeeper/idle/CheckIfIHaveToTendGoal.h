#pragma once
#include "fsm/BState.h"

namespace goalkeeper {

// Goes back to protecting the goal once the ball comes near.
class CheckIfIHaveToTendGoal : public BState {
public:
    void Execute() override;
};

} // namespace goalkeeper
