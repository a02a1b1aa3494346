#pragma once
#include "fsm/BState.h"

namespace matchstates {

// The half-time break: the game flow shows its menu with the score line and tells the match when to
// go on to the second half.
class HalfTime : public BState {
public:
    void Enter() override;
    void Exit() override;

private:
    void ContinueToSecondHalf();
};

} // namespace matchstates
