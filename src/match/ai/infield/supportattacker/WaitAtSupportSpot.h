#pragma once
#include "fsm/BState.h"

namespace infield {

// Stands at the support spot, facing the ball, until it moves.
class WaitAtSupportSpot : public BState {};

} // namespace infield
