#pragma once
#include "fsm/BState.h"

namespace goalkeeper::kickball {

// The keeper's pause after the pass before heading home; he waits for the kick to play out, but
// not forever.
class RecoverFromKick : public BState {
public:
    // The longest the keeper waits for the kick animation to finish after the pause.
    static constexpr float MaxAnimationWait = 1.0f;

    void Enter() override;
    void Execute() override;

    float waitTime = 0.0f;
};

} // namespace goalkeeper::kickball
