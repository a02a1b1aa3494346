#pragma once
#include "fsm/BState.h"

namespace goalkeeper {

// Steps across to the meeting point, catching or punching the ball.
class MoveToInterceptPoint : public BState {};

} // namespace goalkeeper
