#pragma once
#include "fsm/BState.h"

class TeamPlayer;

namespace team {

// Tells the taker to kick off.
class TakeKickOff : public BState {
public:
    // The kick-off taker; the preparation fills it in.
    TeamPlayer* ControllingPlayer = nullptr;
};

} // namespace team
