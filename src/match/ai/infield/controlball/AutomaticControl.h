#pragma once
#include "fsm/BState.h"

namespace infield {

// The computer on the ball: dribbles, passes or shoots on its decision ticks.
class AutomaticControl : public BState {};

} // namespace infield
