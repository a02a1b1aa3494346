#pragma once
#include "fsm/BState.h"

namespace team {

// Places the ball on the goal-kick spot and lines the players up.
class PrepareForGoalKick : public BState {};

} // namespace team
