#pragma once
#include "fsm/BState.h"

namespace goalkeeper {

// The user's goal kick; the computer always takes them.
class ManualTakeGoalKick : public BState {};

} // namespace goalkeeper
