#pragma once
#include "fsm/BState.h"

namespace infield {

// Looks for an attacker waiting for the corner that nobody marks yet.
class FindCornerKickThreat : public BState {};

} // namespace infield
