#pragma once
#include "fsm/BState.h"

namespace team {

// Their keeper has the ball: drop back and wait for the release.
class DefendCounterKick : public BState {};

} // namespace team
