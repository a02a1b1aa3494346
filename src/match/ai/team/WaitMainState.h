#pragma once
#include "fsm/BState.h"

namespace team {

// Play is stopped: every player is told to wait, again on every frame until each player's machine
// reports that it waits, and the team listens for the next restart message. A throw-in, corner or
// goal kick goes to the side none of whose players touched the ball last.
class WaitMainState : public BState {
public:
    void Enter() override;
    void Execute() override;
    void Exit() override;

private:
    void HandleMessagedToTakeCornerKick();
    void HandleMessagedToTakeGoalKick();
    void HandleMessagedToTakeKickOff();
    void HandleMessagedToTakeThrowIn();
};

} // namespace team
