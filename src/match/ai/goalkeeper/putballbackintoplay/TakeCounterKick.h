#pragma once
#include "fsm/BState.h"

namespace goalkeeper {

// Finds a team-mate, turns to it and releases the ball.
class TakeCounterKick : public BState {};

} // namespace goalkeeper
