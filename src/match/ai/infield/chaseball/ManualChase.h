#pragma once
#include "fsm/BState.h"

namespace infield {

// The user's chase: the stick steers, the player takes the ball when it reaches it.
class ManualChase : public BState {};

} // namespace infield
