#pragma once
#include "fsm/BState.h"

namespace team {

// Tells the thrower to throw and sends team-mates to support spots.
class TakeThrowIn : public BState {};

} // namespace team
