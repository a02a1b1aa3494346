#pragma once
#include "fsm/BState.h"

namespace goalkeeper {

// Walks to the home position, following it when it moves.
class SteerToHome : public BState {};

} // namespace goalkeeper
