#pragma once
#include "fsm/BState.h"

namespace infield {

// Runs to its defend point.
class SteerToDefendCornerKickPoint : public BState {};

} // namespace infield
