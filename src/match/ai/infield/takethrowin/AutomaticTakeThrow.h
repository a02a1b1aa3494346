#pragma once
#include "fsm/BState.h"

namespace infield {

// Picks a receiver, holds the ball over the head and throws it.
class AutomaticTakeThrow : public BState {};

} // namespace infield
