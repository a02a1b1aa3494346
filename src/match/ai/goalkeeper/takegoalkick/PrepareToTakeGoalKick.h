#pragma once
#include "fsm/BState.h"

namespace goalkeeper {

// Waits at the ball before the first goal kick of the match.
class PrepareToTakeGoalKick : public BState {};

} // namespace goalkeeper
