#pragma once
#include "fsm/BState.h"

namespace infield {

// The user on the ball: stick to dribble, buttons to pass and shoot.
class ManualControl : public BState {};

} // namespace infield
