#pragma once
#include "fsm/BState.h"

namespace team {

// Lines the team up in its kick-off positions.
class PrepareForKickOff : public BState {};

} // namespace team
