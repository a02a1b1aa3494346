#pragma once
#include "fsm/BState.h"

namespace infield {

// Holds the marking position until the opponent moves away from it.
class WaitAtThreatPosition : public BState {};

} // namespace infield
