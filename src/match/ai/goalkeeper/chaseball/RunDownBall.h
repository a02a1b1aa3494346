#pragma once
#include "fsm/BState.h"

namespace goalkeeper {

// Sprints at the ball.
class RunDownBall : public BState {};

} // namespace goalkeeper
