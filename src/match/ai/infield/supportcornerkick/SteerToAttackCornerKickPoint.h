#pragma once
#include "fsm/BState.h"

namespace infield {

// Runs to that point.
class SteerToAttackCornerKickPoint : public BState {};

} // namespace infield
