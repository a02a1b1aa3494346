#pragma once
#include "fsm/BState.h"

namespace infield {

// Waits on the touch line with the ball held over the head while the team lines up.
class PrepareToTakeThrowIn : public BState {
public:
    void Enter() override;
    void Execute() override;
    void Exit() override;

    // How long the thrower waits before looking for a receiver.
    static constexpr float WaitTime = 1.0f;

    float waitTime = 0.0f;
};

} // namespace infield
