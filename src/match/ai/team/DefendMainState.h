#pragma once
#include "fsm/BState.h"

namespace team {

// The other team has the ball: drop the home positions back and send the closest player to the ball.
class DefendMainState : public BState {};

} // namespace team
