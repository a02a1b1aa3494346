#pragma once
#include "fsm/BState.h"

namespace matchstates {

// Hands the match over to the final whistle.
class TriggerMatchOver : public BState {
public:
    void Enter() override;
};

} // namespace matchstates
