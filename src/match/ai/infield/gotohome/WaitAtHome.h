#pragma once
#include "fsm/BState.h"

namespace infield {

// At home: faces the ball, and walks again after a short random delay once home moves.
class WaitAtHome : public BState {
public:
    void Enter() override;
    void Execute() override;
    void ManualExecute() override;
    void Exit() override;

private:
    // The player stood at its home position in the last frame.
    bool _isAtTarget = false;
    // Seconds still to wait, counted only while away from home, before walking back.
    float _randomWaitTime = 0.0f;
};

} // namespace infield
