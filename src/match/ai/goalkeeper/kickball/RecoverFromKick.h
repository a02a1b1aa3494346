#pragma once
#include "fsm/BState.h"

namespace goalkeeper::kickball {

// The keeper's pause after the pass before heading home.
class RecoverFromKick : public BState {};

} // namespace goalkeeper::kickball
