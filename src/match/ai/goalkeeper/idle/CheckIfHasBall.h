#pragma once
#include "fsm/BState.h"

namespace goalkeeper {

// Sends the keeper to hold the ball or to watch the goal.
class CheckIfHasBall : public BState {
public:
    void Enter() override;
};

} // namespace goalkeeper
