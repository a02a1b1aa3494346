#pragma once
#include "fsm/BState.h"

namespace matchstates {

// A second after the goal-kick broadcast both teams are told to take the goal kick and the camera
// jumps to the ball on its spot; play resumes when either team reports the goal kick taken.
class WaitForGoalKickToComplete : public BState {
public:
    void Enter() override;
    void Execute() override;
    void Exit() override;

    float waitTime = 0.0f;
    bool hasInvokedTakeGoalKickEvent = false;

private:
    void GoalKickTaken();
};

} // namespace matchstates
