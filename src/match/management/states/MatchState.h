#pragma once
#include "fsm/IFSM.h"
#include "fsm/IState.h"

class MatchManager;

namespace matchstates {

// The match manager a match state works for: the owner of the state's root machine. A machine
// without its manager is a broken scene and throws std::logic_error.
MatchManager& ManagerOf(const IState& state);

// The machine of MatchOnMainState, through which play, stoppage and restart states hand over to each
// other from any depth.
IFSM& MatchOnMachine(const IState& state);

} // namespace matchstates
