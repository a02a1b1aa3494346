#pragma once
#include "fsm/BState.h"

namespace infield {

// Sends the kick to the pass or the shot the player decided on.
class CheckKickType : public BState {
public:
    void Enter() override;
};

} // namespace infield
