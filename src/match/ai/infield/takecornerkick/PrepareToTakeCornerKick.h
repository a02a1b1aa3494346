#pragma once
#include "fsm/BState.h"

namespace infield {

// Stands over the ball while the others take their places.
class PrepareToTakeCornerKick : public BState {};

} // namespace infield
