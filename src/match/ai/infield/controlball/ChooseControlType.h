#pragma once
#include "fsm/BState.h"

namespace infield {

// Picks the automatic or the user's control when the player takes the ball.
class ChooseControlType : public BState {
public:
    void Enter() override;
};

} // namespace infield
