#pragma once
#include "fsm/BState.h"

namespace infield {

// Chooses a receiver in the box and crosses to it at the kick moment.
class AutomaticTakeCornerKick : public BState {};

} // namespace infield
