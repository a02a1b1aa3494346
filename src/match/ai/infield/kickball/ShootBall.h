#pragma once
#include "fsm/BState.h"

namespace infield {

// Takes the stored shot at the kick moment.
class ShootBall : public BState {};

} // namespace infield
