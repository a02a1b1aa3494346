#pragma once
#include "fsm/BState.h"

namespace goalkeeper {

// Scoops the ball up into the hands, then idles, which holds it.
class GetBall : public BState {
public:
    void Enter() override;
    void Execute() override;

    bool hasGrabbedBall = false;
};

} // namespace goalkeeper
