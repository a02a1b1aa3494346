#pragma once
#include "fsm/BState.h"

namespace infield {

// Plays the stored pass at the kick moment.
class PassBall : public BState {};

} // namespace infield
