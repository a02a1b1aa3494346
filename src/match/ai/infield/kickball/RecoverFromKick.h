#pragma once
#include "fsm/BState.h"

namespace infield {

// A short pause after the kick; the player goes home once it is over and the kick animation has
// finished.
class RecoverFromKick : public BState {
public:
    void Enter() override;
    void Execute() override;

    float waitTime = 0.0f;
};

} // namespace infield
