#pragma once
#include "fsm/BState.h"

namespace team {

// Tells the taker to cross, then waits for the ball to come down.
class TakeCornerKick : public BState {};

} // namespace team
