#pragma once
#include "fsm/BState.h"

namespace team {

// Sets the team up for the match: formation, players, and the wiring of team, player and ball events.
class InitMainState : public BState {};

} // namespace team
