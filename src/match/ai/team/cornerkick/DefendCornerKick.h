#pragma once
#include "fsm/BState.h"

namespace team {

// Fills the box and waits for the cross.
class DefendCornerKick : public BState {};

} // namespace team
