#include "match/ai/infield/chaseball/AutomaticChase.h"

#include "match/ai/infield/ControlBallMainState.h"
#include "match/ai/infield/InFieldStateSupport.h"
#include "match/ai/infield/TackleMainState.h"
#include "match/entities/Ball.h"
#include "match/entities/Goal.h"
#include "match/entities/Player.h"
#include "match/entities/RPGMovement.h"

namespace infield {

namespace {
// A computer chaser's steering speed, sprinting or not.
constexpr float kChaseSteeringSpeed = 4.0f;
// The chaser aims this share of the way the ball travels while he gets there.
constexpr float kLeadShare = 0.5f;

// The ball's holder as far as a chaser is concerned: a ball this player holds himself (a pass he was
// waiting for) is loose for him.
Player* OtherHolder(const Ball& ball, const Player& chaser) {
    return ball.CurrentOwner != &chaser ? ball.CurrentOwner : nullptr;
}
} // namespace

void AutomaticChase::Enter() {
    BState::Enter();
    Player& owner = OwnerOf(*this);
    RPGMovement& steering = SteeringOf(owner);
    if (Ball* ball = TheBall()) SteeringTarget = ball->NormalizedPosition();
    steering.SetMoveTarget(SteeringTarget);
    steering.SetRotateFacePosition(SteeringTarget);
    steering.SetSteeringOn();
    steering.SetTrackingOn();
}

void AutomaticChase::Execute() {
    BState::Execute();
    Ball* ball = TheBall();
    if (!ball) return;
    Player& owner = OwnerOf(*this);
    RPGMovement& steering = SteeringOf(owner);
    Player* holder = OtherHolder(*ball, owner);

    // 1. Win the ball. A ball at somebody else's feet is won only by a tackle: picking it off him from
    // control reach would hand it over without a contest, so the chaser closes in until he can tackle.
    // The aiming below still runs this frame whichever way it goes.
    const bool heldByOther = holder && holder->IsBallAtHisFeet();
    if (heldByOther) {
        if (owner.IsBallTacklable()) RootOf(*this).ChangeState<TackleMainState>();
    } else if (owner.IsBallContrallable()) {
        RootOf(*this).ChangeState<ControlBallMainState>();
    }

    // 2-4. Lead the ball by half the way it travels while the chaser jogs to it.
    _timeToTarget = Player::TimeToTarget(owner.Position(), ball->NormalizedPosition(), owner.ActualJogSpeed);
    _targetPosition = ball->Position();
    if (!holder) {
        _targetVelocity = ball->Velocity();
        _targetSpeed = engine::Vector3::Magnitude(_targetVelocity);
    } else {
        RPGMovement& carrier = SteeringOf(*holder);
        _targetSpeed = carrier.Speed;
        _targetVelocity = carrier.MovementDirection;
    }
    _distance = _targetSpeed * _timeToTarget * kLeadShare;
    _targetFuturePosition = _targetPosition + engine::Vector3::Normalized(_targetVelocity) * _distance;
    SteeringTarget = _targetFuturePosition;

    // 5-6. Sprint unless the team has the ball and the chaser is already goal-side of a ball that
    // gets to the lead point no sooner than he does.
    const engine::Vec3 teamGoal = owner.TeamGoal() ? owner.TeamGoal()->Position() : owner.Position();
    _isBewteenBallAndTeamGoal = Player::IsPositionBetweenTwoPoints(ball->Position(), teamGoal, owner.Position());
    if (!_isBewteenBallAndTeamGoal) {
        _shouldSprint = true;
    } else {
        _timeOfTargetToPoint = Player::TimeToTarget(_targetPosition, _targetFuturePosition, _targetSpeed);
        _shouldSprint = _timeOfTargetToPoint > _timeToTarget;
    }
    if (!owner.IsTeamInControl) _shouldSprint = true;

    // 7-8.
    steering.Speed = kChaseSteeringSpeed;
    DriveForwardFrameStep(owner, _shouldSprint ? owner.SprintAnimatorValue : anim::JogForward);
    steering.SetMoveTarget(SteeringTarget);
    steering.SetRotateFacePosition(SteeringTarget);
}

void AutomaticChase::Exit() {
    BState::Exit();
    Player& owner = OwnerOf(*this);
    RPGMovement& steering = SteeringOf(owner);
    steering.SetSteeringOff();
    steering.SetTrackingOff();
    SetFloat(owner, anim::Forward, 0.0f);
}

} // namespace infield
