#pragma once
#include "fsm/BState.h"

namespace infield {

// Walks to the current home position, following it as the team moves it.
class SteerToHome : public BState {};

} // namespace infield
