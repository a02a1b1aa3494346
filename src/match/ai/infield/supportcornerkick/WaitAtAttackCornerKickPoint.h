#pragma once
#include "fsm/BState.h"

namespace infield {

// Waits there for the corner.
class WaitAtAttackCornerKickPoint : public BState {};

} // namespace infield
