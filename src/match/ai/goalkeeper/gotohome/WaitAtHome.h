#pragma once
#include "fsm/BState.h"

namespace goalkeeper {

// At home: faces the ball until home moves away.
class WaitAtHome : public BState {};

} // namespace goalkeeper
