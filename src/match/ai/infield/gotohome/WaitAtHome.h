#pragma once
#include "fsm/BState.h"

namespace infield {

// At home: faces the ball, and walks again after a short random delay once home moves.
class WaitAtHome : public BState {};

} // namespace infield
