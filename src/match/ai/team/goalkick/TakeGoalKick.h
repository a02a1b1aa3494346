#pragma once
#include "fsm/BState.h"

class TeamPlayer;

namespace team {

// Sends the keeper to take the goal kick.
class TakeGoalKick : public BState {
public:
    // The goalkeeper taking the kick; the preparation fills it in.
    TeamPlayer* ControllingPlayer = nullptr;
};

} // namespace team
