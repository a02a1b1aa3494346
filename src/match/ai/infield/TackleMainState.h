#pragma once
#include "fsm/BState.h"

namespace infield {

// Sliding in on the player who holds the ball.
class TackleMainState : public BState {};

} // namespace infield
