#pragma once
#include "fsm/BState.h"

namespace infield {

// Runs to the marking position between the opponent and the goal.
class SteerToThreat : public BState {};

} // namespace infield
