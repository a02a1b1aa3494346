#pragma once
#include "fsm/BState.h"

namespace goalkeeper {

// Sprints at the ball. Reached inside his own penalty area, the keeper picks it up; outside it he
// plays it on (a pass if one is safe, else a clearance); too far from his goal he gives up.
class RunDownBall : public BState {
public:
    // A clearance goes straight ahead, at most this far.
    static constexpr float MaxClearanceDistance = 40.0f;

    void Enter() override;
    void Execute() override;
    void Exit() override;
};

} // namespace goalkeeper
