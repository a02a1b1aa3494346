#pragma once
#include "fsm/BState.h"

namespace goalkeeper::takegoalkick {

// The keeper's pause after the goal kick before heading home.
class RecoverFromKick : public BState {
public:
    void Enter() override;
    void Execute() override;

    float waitTime = 0.0f;
};

} // namespace goalkeeper::takegoalkick
