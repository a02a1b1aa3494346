#pragma once
#include "fsm/BState.h"

namespace matchstates {

// The ball waits on the centre spot. A second in, both teams are told to take the kick-off and the
// camera jumps to the ball; play starts when either team reports the kick-off taken.
class WaitForKickOffToComplete : public BState {
public:
    void Enter() override;
    void Execute() override;
    void Exit() override;

    float waitTime = 0.0f;
    bool hasInvokedKickOffEvent = false;

private:
    void KickOffTaken();
};

} // namespace matchstates
