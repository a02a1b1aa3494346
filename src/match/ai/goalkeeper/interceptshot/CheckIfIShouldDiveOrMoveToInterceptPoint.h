#pragma once
#include "fsm/BState.h"

namespace goalkeeper {

// Works out where the ball can be met and whether a dive is needed.
class CheckIfIShouldDiveOrMoveToInterceptPoint : public BState {};

} // namespace goalkeeper
