#pragma once
#include "fsm/BState.h"

namespace team {

// The team has the ball: push the home positions up and keep somebody on the ball.
class AttackMainState : public BState {};

} // namespace team
