#pragma once
#include "fsm/BState.h"

namespace matchstates {

// A second after the throw-in broadcast both teams are told where the ball went out and the camera
// jumps there; play resumes when either team reports the throw taken.
class WaitForThrowInToComplete : public BState {
public:
    void Enter() override;
    void Execute() override;
    void Exit() override;

    float waitTime = 0.0f;
    bool hasInvokedTakeThrowInEvent = false;

private:
    void ThrowInTaken();
};

} // namespace matchstates
