#pragma once
#include "fsm/BState.h"

namespace matchstates {

// A second after the corner broadcast both teams are told to take the corner (the taking side moves
// the camera itself); play resumes when either team reports the corner taken.
class WaitForCornerKickToComplete : public BState {
public:
    void Enter() override;
    void Execute() override;
    void Exit() override;

    float waitTime = 0.0f;
    bool hasInvokedTakeCornerKickEvent = false;

private:
    void CornerKickTaken();
};

} // namespace matchstates
