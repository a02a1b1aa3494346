#pragma once
#include "fsm/BState.h"

namespace team {

// Marks the other team while it takes the throw.
class DefendThrowIn : public BState {};

} // namespace team
