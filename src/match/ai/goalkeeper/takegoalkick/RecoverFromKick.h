#pragma once
#include "fsm/BState.h"

namespace goalkeeper::takegoalkick {

// The keeper's pause after the goal kick before heading home.
class RecoverFromKick : public BState {};

} // namespace goalkeeper::takegoalkick
