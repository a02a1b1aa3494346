#pragma once
#include "fsm/BState.h"

namespace team {

// Places ball, taker and attackers, and brings the camera over.
class PrepareForCornerKick : public BState {};

} // namespace team
