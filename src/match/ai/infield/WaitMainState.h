#pragma once
#include "fsm/BState.h"

namespace infield {

// Standing still while play is stopped, until the team gives an instruction.
class WaitMainState : public BState {};

} // namespace infield
