#pragma once
#include "fsm/BHState.h"
#include "match/ai/goalkeeper/kickball/PassBall.h"
#include "match/ai/goalkeeper/kickball/RecoverFromKick.h"

namespace goalkeeper {

// The keeper passes the ball out.
class KickBallMainState : public BHState {
public:
    void AddStates() override {
        AddState<PassBall>();
        AddState<kickball::RecoverFromKick>();
        SetInitialState<PassBall>();
    }
};

} // namespace goalkeeper
