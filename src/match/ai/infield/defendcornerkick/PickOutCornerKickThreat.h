#pragma once
#include "fsm/BState.h"

namespace infield {

// Runs to the attacker it marks at the corner.
class PickOutCornerKickThreat : public BState {};

} // namespace infield
