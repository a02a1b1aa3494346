#pragma once
#include "fsm/BState.h"

namespace goalkeeper {

// Plays the stored pass at the kick moment.
class PassBall : public BState {};

} // namespace goalkeeper
