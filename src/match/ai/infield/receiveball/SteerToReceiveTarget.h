#pragma once
#include "engine/math/Math.h"
#include "fsm/BState.h"

namespace infield {

// Runs to the point the pass is aimed at: jogging or sprinting to arrive in time, or, when even a
// sprint is too slow, running at the ball to cut it off.
class SteerToReceiveTarget : public BState {
public:
    void Enter() override;
    void Execute() override;
    void ManualExecute() override;
    void Exit() override;

    // Filled in by the receive state before entry and kept up to date while it lasts.
    void SetBallTime(float ballTime) { _ballTime = ballTime; }
    void SetSteeringTarget(const engine::Vec3& target) { _steeringTarget = target; }
    float BallTime() const { return _ballTime; }
    const engine::Vec3& SteeringTarget() const { return _steeringTarget; }
    bool IsSprinting() const { return _isSprinting; }
    bool IsIntercepting() const { return _isNoLongeSteeringToTarget; }

private:
    void AimAt(const engine::Vec3& target);

    engine::Vec3 _steeringTarget{0, 0, 0};
    float _ballTime = 0.0f;
    bool _isSprinting = false;
    // The receive point is out of reach: the receiver cuts the ball off instead.
    bool _isNoLongeSteeringToTarget = false;
    float _speed = 0.0f;
    float _timeToTarget = 0.0f;
    float _distance = 0.0f;
    float _targetSpeed = 0.0f;
    engine::Vec3 _targetPosition{0, 0, 0};
    engine::Vec3 _targetVelocity{0, 0, 0};
    engine::Vec3 _targetFuturePosition{0, 0, 0};
};

} // namespace infield
