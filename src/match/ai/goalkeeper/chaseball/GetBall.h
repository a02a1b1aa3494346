#pragma once
#include "fsm/BState.h"

namespace goalkeeper {

// Scoops the ball up into the hands.
class GetBall : public BState {};

} // namespace goalkeeper
