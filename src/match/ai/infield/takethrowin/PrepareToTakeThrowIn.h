#pragma once
#include "fsm/BState.h"

namespace infield {

// Waits on the touch line while the team lines up.
class PrepareToTakeThrowIn : public BState {};

} // namespace infield
