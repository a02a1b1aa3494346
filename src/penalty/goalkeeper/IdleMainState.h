#pragma once
#include "penalty/goalkeeper/KeeperState.h"

namespace penalty {

// Standing still on the line until the ball comes within 40 m of the goal.
class IdleMainState : public KeeperState {
public:
    void Enter() override;
    void Execute() override;
    void Exit() override;

    // What standing idle means, shared with ignoring a shot: the "Idle" trigger and no steering.
    static void BeginStandingIdle(GoalKeeper& keeper);
    static void EndStandingIdle(GoalKeeper& keeper);
};

} // namespace penalty
