#pragma once
#include "fsm/BState.h"

namespace infield {

// Waits at the receiving point, facing the ball, until it can be controlled.
class WaitForBallAtReceiveTarget : public BState {
public:
    void Enter() override;
    void Execute() override;
    void Exit() override;
};

} // namespace infield
