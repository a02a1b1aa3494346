#pragma once
#include "fsm/BState.h"

namespace infield {

// The computer's chase: sprint at the ball until it can be controlled or tackled.
class AutomaticChase : public BState {};

} // namespace infield
