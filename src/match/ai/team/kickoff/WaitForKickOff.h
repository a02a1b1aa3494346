#pragma once
#include "fsm/BState.h"

namespace team {

// Waits for the other team to kick off.
class WaitForKickOff : public BState {};

} // namespace team
