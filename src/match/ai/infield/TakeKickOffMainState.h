#pragma once
#include "fsm/BState.h"

namespace infield {

// Taking the kick-off from the centre spot.
class TakeKickOffMainState : public BState {};

} // namespace infield
