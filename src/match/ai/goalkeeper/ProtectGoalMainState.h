#pragma once
#include "fsm/BState.h"

namespace goalkeeper {

// Between ball and goal: keeps re-positioning on the goal line and watches for shots.
class ProtectGoalMainState : public BState {};

} // namespace goalkeeper
