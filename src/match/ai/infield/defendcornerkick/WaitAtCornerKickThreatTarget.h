#pragma once
#include "fsm/BState.h"

namespace infield {

// Stands by the marked attacker until the corner is taken.
class WaitAtCornerKickThreatTarget : public BState {};

} // namespace infield
