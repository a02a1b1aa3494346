#pragma once
#include "fsm/BState.h"

namespace matchstates {

// Both teams are ready; the match waits for the user's touch, forwarded by the game flow.
class WaitForMatchOnInstruction : public BState {
public:
    void Enter() override;
    void Exit() override;

private:
    void SwitchToMatchOn();
};

} // namespace matchstates
