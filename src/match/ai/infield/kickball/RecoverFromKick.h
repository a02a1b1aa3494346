#pragma once
#include "fsm/BState.h"

namespace infield {

// A short pause after the kick before the player goes back to its job.
class RecoverFromKick : public BState {};

} // namespace infield
