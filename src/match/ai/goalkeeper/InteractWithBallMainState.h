#pragma once
#include "fsm/BState.h"

namespace goalkeeper {

// The separate catch-or-punch state; saves happen inside the dive and the step, so nothing enters it.
class InteractWithBallMainState : public BState {};

} // namespace goalkeeper
