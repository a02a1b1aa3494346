#pragma once
#include "fsm/BState.h"

namespace infield {

// Waits at the receiving point until the ball can be controlled.
class WaitForBallAtReceiveTarget : public BState {};

} // namespace infield
