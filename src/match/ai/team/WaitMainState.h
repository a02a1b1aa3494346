#pragma once
#include "fsm/BState.h"

namespace team {

// Play is stopped: every player waits until the next restart message.
class WaitMainState : public BState {};

} // namespace team
