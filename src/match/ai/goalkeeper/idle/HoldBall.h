#pragma once
#include "fsm/BState.h"

namespace goalkeeper {

// Holds the ball, stepping out of the goal mouth, before putting it back into play.
class HoldBall : public BState {};

} // namespace goalkeeper
