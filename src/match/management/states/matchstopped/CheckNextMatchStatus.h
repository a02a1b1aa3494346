#pragma once
#include "fsm/BState.h"

namespace matchstates {

// Picks what follows a stoppage from MatchManager.MatchStatus: the restart's broadcast, half time, the
// end of normal time with the score level, or the final whistle. A status it does not know (a
// counter kick, an impossible half) leaves the match stopped.
class CheckNextMatchStatus : public BState {
public:
    void Enter() override;
};

} // namespace matchstates
