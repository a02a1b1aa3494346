#pragma once
#include "fsm/BState.h"

namespace team {

// Our keeper has the ball: push up and tell it to release the ball.
class AttackCounterKick : public BState {};

} // namespace team
