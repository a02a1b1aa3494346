#pragma once
#include "fsm/BState.h"

namespace team {

// Stops every outfield player and picks the attacking line-up when our own keeper holds the ball, the
// defending one otherwise.
class PrepareForCounterKick : public BState {
public:
    void Enter() override;
};

} // namespace team
