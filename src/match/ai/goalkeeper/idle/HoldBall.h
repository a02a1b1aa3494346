#pragma once
#include "engine/math/Math.h"
#include "fsm/BState.h"

class Ball;
class Player;

namespace goalkeeper {

// Holds the ball, stepping out of the goal mouth, before putting it back into play.
//
// The holding time is the keeper's for the whole match: it is not renewed on entry, so once the
// first two seconds are spent every later hold moves on at its first frame.
class HoldBall : public BState {
public:
    void Enter() override;
    void Execute() override;
    void Exit() override;

    bool IsSteering() const { return _isSteering; }
    // Seconds of holding left.
    float waitTime = 2.0f;

private:
    void HandleInstructedToPutBallBackIntoPlay();
    bool IsInGoalMouth(const ::Player& owner) const;

    bool _isSteering = false;
    engine::Vec3 _steeringTarget{0, 0, 0};
};

} // namespace goalkeeper
