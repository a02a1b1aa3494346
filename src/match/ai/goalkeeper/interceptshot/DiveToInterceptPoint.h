#pragma once
#include "fsm/BState.h"

namespace goalkeeper {

// Dives to the meeting point, catching or punching the ball.
class DiveToInterceptPoint : public BState {};

} // namespace goalkeeper
