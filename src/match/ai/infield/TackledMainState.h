#pragma once
#include "fsm/BState.h"

namespace infield {

// Down after losing the ball to a tackle, out of play until back on its feet.
class TackledMainState : public BState {};

} // namespace infield
