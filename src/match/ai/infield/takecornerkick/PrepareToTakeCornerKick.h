#pragma once
#include "fsm/BState.h"

namespace infield {

// Stands over the ball while the others take their places. Only the player's first corner of the
// match waits: the countdown is never wound up again.
class PrepareToTakeCornerKick : public BState {
public:
    void Execute() override;

    float waitTime = 1.0f;
};

} // namespace infield
