#pragma once
#include "fsm/BHState.h"

namespace team {

// What every restart state of the team shares: when the match manager stops play while the restart
// runs (the clock runs out while a goalkeeper holds the ball), the team stops with it and waits for
// the next message instead of waiting for a restart that will never come.
class SetPieceMainState : public BHState {
public:
    void Enter() override;
    void Exit() override;

protected:
    // Still the team's current state: handlers of an event raised while the state was left, and a
    // step that has just changed the team's state, must not act on it.
    bool IsActive() const { return _isActive; }

private:
    void HandleMessagedToStop();

    bool _isActive = false;
};

} // namespace team
