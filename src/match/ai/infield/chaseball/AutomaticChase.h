#pragma once
#include "engine/math/Math.h"
#include "fsm/BState.h"

namespace infield {

// The computer's chase: runs at where the ball (or the player carrying it) will be by the time the
// chaser gets there, until the ball can be controlled or tackled.
class AutomaticChase : public BState {
public:
    void Enter() override;
    void Execute() override;
    void Exit() override;

    // The point the chaser runs to.
    engine::Vec3 SteeringTarget{0, 0, 0};

private:
    bool _isBewteenBallAndTeamGoal = false;
    // Only the animation depends on it: a computer chaser always runs at the same speed.
    bool _shouldSprint = false;
    // How far ahead of the ball the chaser aims.
    float _distance = 0.0f;
    // The speed of the ball, or of the player dribbling it.
    float _targetSpeed = 0.0f;
    // Seconds the chaser needs to reach the ball jogging.
    float _timeToTarget = 0.0f;
    // Seconds the ball needs to reach the lead point.
    float _timeOfTargetToPoint = 0.0f;
    engine::Vec3 _targetPosition{0, 0, 0};
    engine::Vec3 _targetVelocity{0, 0, 0};
    engine::Vec3 _targetFuturePosition{0, 0, 0};
};

} // namespace infield
