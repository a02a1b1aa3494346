#pragma once
#include "fsm/BState.h"

namespace goalkeeper {

// Standing still while play is stopped, until the team gives an instruction.
class WaitMainState : public BState {};

} // namespace goalkeeper
