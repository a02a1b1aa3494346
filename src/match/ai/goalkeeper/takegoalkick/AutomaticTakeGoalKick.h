#pragma once
#include "fsm/BState.h"

namespace goalkeeper {

// Chooses a receiver and kicks to it at the kick moment.
class AutomaticTakeGoalKick : public BState {};

} // namespace goalkeeper
