/*
 * Runs the receiver to the point of the pass and switches to cutting the ball off when he cannot
 * be there before it. Enter compares his time at a jog with the ball time and picks the speed;
 * ManualExecute repeats the comparison while he sprints and, once he is intercepting, aims ahead
 * of the ball instead. The ball time and target have to be set before entry, and an interception,
 * once begun, lasts until the state is entered again.
 */
#include "match/ai/infield/receiveball/SteerToReceiveTarget.h"

#include <limits>

#include "engine/core/Random.h"
#include "match/ai/infield/InFieldStateSupport.h"
#include "match/ai/infield/receiveball/WaitForBallAtReceiveTarget.h"
#include "match/entities/Ball.h"
#include "match/entities/Player.h"
#include "match/entities/RPGMovement.h"

namespace infield {

namespace {
// The interceptor aims this share of the way the ball travels while he gets to it.
constexpr float kLeadShare = 0.5f;
} // namespace

void SteerToReceiveTarget::Enter() {
    BState::Enter();
    Player& owner = OwnerOf(*this);
    RPGMovement& steering = SteeringOf(owner);
    // Whatever the last pass needed, this one starts as a plain run to its point.
    _isNoLongeSteeringToTarget = false;
    _speed = steering.Speed;

    _timeToTarget = Player::TimeToTarget(owner.Position(), _steeringTarget, owner.ActualJogSpeed);
    // Equal times count as late, so a player who would only just arrive with the ball speeds up.
    _isSprinting = _timeToTarget >= _ballTime;
    if (_isSprinting) {
        // A random share of the time left: some receivers go flat out, some just a little quicker.
        const float distance = engine::Vector3::Distance(owner.Position(), _steeringTarget);
        const float time = _ballTime * engine::Random::value();
        // For example, 10 units to run, 2 seconds of ball time and a draw of 0.5 want 10 / 1 = 10,
        // which the clamp lowers if the sprint speed is less. A time of zero cannot be divided by
        // and asks for the largest float instead, which the clamp turns into a full sprint.
        const float wanted = time > 0.0f ? distance / time : std::numeric_limits<float>::max();
        _speed = engine::Mathf::Clamp(wanted, owner.ActualJogSpeed, owner.ActualSprintSpeed);
        _timeToTarget = Player::TimeToTarget(owner.Position(), _steeringTarget, _speed);
        _isNoLongeSteeringToTarget = _ballTime < _timeToTarget;
        if (!_isNoLongeSteeringToTarget) steering.Speed = _speed;
    }

    AimAt(_steeringTarget);
    steering.SetSteeringOn();
    steering.SetTrackingOn();
    SetTrigger(owner, anim::Move);
}

void SteerToReceiveTarget::Execute() {
    BState::Execute();
    Player& owner = OwnerOf(*this);
    if (owner.IsAtTarget(_steeringTarget)) Machine()->ChangeState<WaitForBallAtReceiveTarget>();
    DriveForwardFixedStep(owner, _isSprinting ? owner.SprintAnimatorValue : anim::JogForward);
}

void SteerToReceiveTarget::ManualExecute() {
    BState::ManualExecute();
    Player& owner = OwnerOf(*this);
    if (_isNoLongeSteeringToTarget) {
        Ball* ball = TheBall();
        if (!ball) return;
        _targetPosition = ball->Position();
        _targetVelocity = ball->Velocity();
        _targetSpeed = engine::Vector3::Magnitude(_targetVelocity);
        _timeToTarget = Player::TimeToTarget(owner.Position(), ball->NormalizedPosition(), _speed);
        // With 1.5 seconds to reach the ball and a ball speed of 8, the ball covers 12 units and
        // the aim lies 6 ahead of it. A ball at rest gives a lead of 0.
        _distance = _timeToTarget * _targetSpeed * kLeadShare;
        _targetFuturePosition = _targetPosition + engine::Vector3::Normalized(_targetVelocity) * _distance;
        _steeringTarget = _targetFuturePosition;
        AimAt(_steeringTarget);
    } else if (_isSprinting) {
        _timeToTarget = Player::TimeToTarget(owner.Position(), _steeringTarget, _speed);
        // Only the flag changes here; the aim moves to the ball on the next decision tick.
        if (_ballTime < _timeToTarget) _isNoLongeSteeringToTarget = true;
    }
}

void SteerToReceiveTarget::Exit() {
    BState::Exit();
    Player& owner = OwnerOf(*this);
    RPGMovement& steering = SteeringOf(owner);
    steering.SetSteeringOff();
    steering.SetTrackingOff();
    SetFloat(owner, anim::Forward, 0.0f);
    ResetTrigger(owner, anim::Move);
}

void SteerToReceiveTarget::AimAt(const engine::Vec3& target) {
    RPGMovement& steering = SteeringOf(OwnerOf(*this));
    steering.SetMoveTarget(target);
    steering.SetRotateFacePosition(target);
}

} // namespace infield
