#pragma once
#include "fsm/BState.h"

namespace team {

// Waits for the other team's goal kick.
class DefendGoalKick : public BState {};

} // namespace team
