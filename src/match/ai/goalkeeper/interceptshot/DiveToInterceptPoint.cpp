#include "match/ai/goalkeeper/interceptshot/DiveToInterceptPoint.h"

#include <algorithm>
#include <cmath>

#include "common/ActionUtility.h"
#include "common/Globals.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "match/ai/goalkeeper/GoToHomeMainState.h"
#include "match/ai/goalkeeper/GoalKeeperStateSupport.h"
#include "match/ai/goalkeeper/IdleMainState.h"
#include "match/ai/goalkeeper/interceptshot/KeeperSaves.h"
#include "match/entities/Ball.h"
#include "match/entities/BallReference.h"
#include "match/entities/Player.h"
#include "match/entities/RPGMovement.h"
#include "match/entities/Shot.h"

using engine::Vec3;

namespace goalkeeper {

namespace {
constexpr float kZeroDirectionLength = 1e-5f;
// The keeper reaches this share of his standing height plus his jump.
constexpr float kReachableHeightShare = 0.75f;
// The minute the dive stands still in.
constexpr int kFrozenMinute = 44;
// Sideways share of the ball's offset above which a parry pushes the ball on to the side.
constexpr float kSideParryThreshold = 0.1f;
constexpr float kParrySpeedShare = 0.5f;
// The hands let go of the ball's points this fast (weight per second) after a save, and slower
// still after a dive that missed.
constexpr float kHandReleaseRate = 0.25f;
constexpr float kMissedHandReleaseRate = 0.125f;
// Farther from the meeting point than this, the ball does not draw the hands yet.
constexpr float kHandReachDistance = 5.0f;
constexpr float kFullWeightShare = 0.01f;
} // namespace

void DiveToInterceptPoint::Init(float initDistOfBallToBallInterceptPoint, float timeOfBallToInitialBallInterceptPoint,
                                const Vec3& dirOfPlayerToInitialBallInterceptPoint,
                                const Vec3& initialBallInterceptPoint,
                                const Vec3& relativeBallPositionAtInitialBallInterceptPoint,
                                const Vec3& ballPositionAtInitialBallInterceptPoint) {
    _initDistOfBallToBallInterceptPoint = initDistOfBallToBallInterceptPoint;
    _timeOfBallToInitialBallInterceptPoint = timeOfBallToInitialBallInterceptPoint;
    _dirOfPlayerToInitialBallInterceptPoint = dirOfPlayerToInitialBallInterceptPoint;
    _initialBallInterceptPoint = initialBallInterceptPoint;
    _relativeBallPositionAtInitialBallInterceptPoint = relativeBallPositionAtInitialBallInterceptPoint;
    _ballPositionAtInitialBallInterceptPoint = ballPositionAtInitialBallInterceptPoint;
}

void DiveToInterceptPoint::Enter() {
    BState::Enter();
    Player& owner = OwnerOf(*this);
    _hasGrabbedBall = false;
    _hasSavedBall = false;
    _hasTimedOut = false;
    _hasGivenUp = false;
    _initHandWeight = 1.0f;
    _waitTime = _timeOfBallToInitialBallInterceptPoint + GiveUpMargin;
    // The dive itself carries the keeper; a walk left over from tending the goal would pull him off
    // his line.
    SteeringOf(owner).SetSteeringOff();

    const float distance = engine::Vector3::Magnitude(_dirOfPlayerToInitialBallInterceptPoint);
    _playerDiveDistance = std::min(owner.ActuaDiveDistance, distance);
    const float kickPower = owner.Shot ? owner.Shot->KickPower : 0.0f;
    _isBallCatchable = owner.ActualReach >= std::abs(distance - _playerDiveDistance) &&
                       kickPower <= Globals::MaxBallCatchableVelocity;
    // With the fuller saves any ball in reach may be held, the likelier the better the keeper and
    // the slower the ball; the rest are pushed away.
    if (saves::KeeperDivesAndParries(owner))
        _isBallCatchable = owner.ActualReach >= std::abs(distance - _playerDiveDistance) &&
                           engine::Random::value() <= saves::CatchChance(owner, kickPower);
    const Vec3 unit =
        distance > kZeroDirectionLength ? _dirOfPlayerToInitialBallInterceptPoint / distance : engine::Vector3::zero;
    _finalBallInterceptPoint = owner.Position() + unit * _playerDiveDistance;

    const float reachableHeight = (owner.ActuaJumpHeight + owner.Height) * kReachableHeightShare;
    const float ballHeight = _relativeBallPositionAtInitialBallInterceptPoint.y;
    _animatorHeightValue = reachableHeight > 0.0f ? engine::Mathf::Clamp01(ballHeight / reachableHeight)
                                                  : (ballHeight > 0.0f ? 1.0f : 0.0f);

    _relativeDirectionOfPlayerToBallInterceptPoint =
        owner.transform().InverseTransformDirection(_dirOfPlayerToInitialBallInterceptPoint);
    _turn = _relativeDirectionOfPlayerToBallInterceptPoint.x > 0.0f ? 1.0f : -1.0f;

    SetBool(owner, anim::IsBallCatchable, _isBallCatchable);
    SetFloat(owner, anim::Height, _animatorHeightValue);
    SetFloat(owner, anim::Turn, _turn);
    // An "Exit" left over from a dive that never started would cut this one short.
    ResetTrigger(owner, anim::Exit);
    SetTrigger(owner, anim::Dive);
}

void DiveToInterceptPoint::Execute() {
    BState::Execute();
    // The last minute before the interval holds the dive where it is.
    if (MatchMinute() == kFrozenMinute) return;
    Player& owner = OwnerOf(*this);
    Ball* ball = TheBall();
    if (!ball) return;
    const float deltaTime = engine::Time::deltaTime;

    // The hands aim at a stand-in that follows the ball, turned as the keeper is.
    if (BallReference* reference = owner.BallReference()) {
        engine::Transform& stand = reference->transform();
        if (stand.parent()) stand.SetParent(nullptr);
        stand.SetPosition(ball->Position());
        stand.SetRotation(owner.Rotation());
    }

    MoveKeeperTowards(owner, _finalBallInterceptPoint, SteeringOf(owner).Speed * deltaTime);
    _waitTime -= deltaTime;

    bool isInteractable =
        owner.IsBallWithinControllableDistance(_initialBallInterceptPoint, ball->NormalizedPosition()) &&
        owner.IsBallWithinControllableDistance(_finalBallInterceptPoint, owner.Position());
    // With the fuller saves the ball must also come within the stretched keeper's reach: a dive
    // that falls short lets it by.
    if (isInteractable && saves::KeeperDivesAndParries(owner)) isInteractable = saves::IsWithinDivingReach(owner, ball->Position());

    // Out of time, unless the ball is late but still on its way to him.
    const bool isOutOfTime =
        _waitTime <= 0.0f && (_hasGivenUp || !IsBallComingTowards(*ball, _initialBallInterceptPoint));
    bool timedOutNow = false;
    if (isOutOfTime && !_hasGrabbedBall && !_hasSavedBall) {
        _hasTimedOut = true;
        timedOutNow = true;
        RootOf(*this).ChangeState<GoToHomeMainState>();
        SetTrigger(owner, anim::Exit);
    } else if (isInteractable && !_hasGrabbedBall && !_hasSavedBall) {
        ball->OwnerWithLastTouch = &owner;
        if (_isBallCatchable) {
            _hasGrabbedBall = true;
            owner.HasBall = true;
            ball->DisablePhysics();
            ball->Trap();
            ActionUtility::Invoke_Action(owner.OnGoalKeeperGainedControlOfBall);
            SetTrigger(owner, anim::Exit);
        } else {
            Parry(owner, *ball);
        }
    }

    const bool isDiveOver = IsAnimatorLayerInState(owner, anim::DiveLayer, anim::RestState);
    if (_hasGrabbedBall) {
        if (isDiveOver) RootOf(*this).ChangeState<IdleMainState>();
        PlaceBallAt(*ball, owner.BallRightHand());
    } else if ((_hasSavedBall || timedOutNow) && isDiveOver) {
        RootOf(*this).ChangeState<IdleMainState>();
    }

    // Thrown wide of the goal the dive is hopeless: give up next frame. A ball already in the
    // keeper's hands stays there.
    const float x = owner.transform().position().x;
    if ((x > MaxDiveX || x < -MaxDiveX) && !_hasGrabbedBall) {
        _waitTime = -1.0f;
        _hasSavedBall = false;
        _hasGivenUp = true;
    }
}

void DiveToInterceptPoint::Parry(Player& owner, Ball& ball) {
    _hasSavedBall = true;
    // Where the ball meets the keeper, seen from him: far enough to a side it is pushed on that way,
    // otherwise back out in front of him, or up and over when it comes above his head.
    const Vec3 meeting{_initialBallInterceptPoint.x, _ballPositionAtInitialBallInterceptPoint.y,
                       _initialBallInterceptPoint.z};
    const Vec3 local = owner.transform().InverseTransformPoint(meeting);
    Vec3 parry{0.0f, 0.0f, 1.0f};
    if (std::abs(local.x) > kSideParryThreshold) parry = {local.x, 0.0f, 0.0f};
    else if (local.y > owner.Height) parry = {0.0f, 1.0f, -1.0f};
    const Vec3 direction = owner.transform().TransformDirection(parry);
    ball.KickInDirection(direction, engine::Vector3::Magnitude(ball.Velocity()) * kParrySpeedShare);
    SetTrigger(owner, anim::Exit);
    owner.Invoke_OnPunchBall();
    owner.Invoke_OnControlBall();
}

float DiveToInterceptPoint::HandWeight() {
    const Ball* ball = TheBall();
    if (!ball) return 0.0f;
    _normalizedBallPosition = ball->NormalizedPosition();
    const float distance = engine::Vector3::Distance(_normalizedBallPosition, _initialBallInterceptPoint);
    if (distance > kHandReachDistance) {
        _weightMultiplier = 0.0f;
        return 0.0f;
    }
    // A shot struck from the meeting point itself has no approach to measure: full weight.
    const float share = _initDistOfBallToBallInterceptPoint > kZeroDirectionLength
                            ? distance / _initDistOfBallToBallInterceptPoint
                            : 0.0f;
    const float weight = engine::Mathf::Clamp01(share <= kFullWeightShare ? 1.0f : 1.0f - share);
    _weightMultiplier = weight;
    return weight;
}

void DiveToInterceptPoint::OnAnimatorExecuteIK(int layerIndex) {
    BState::OnAnimatorExecuteIK(layerIndex);
    Player& owner = OwnerOf(*this);
    engine::Animator* animator = owner.Animator();
    if (!animator) return;
    const float deltaTime = engine::Time::deltaTime;
    using engine::AvatarIKGoal;

    if (_hasTimedOut && !_hasGrabbedBall && !_hasSavedBall) {
        for (const AvatarIKGoal hand : {AvatarIKGoal::LeftHand, AvatarIKGoal::RightHand})
            animator->SetIKPositionWeight(
                hand, std::max(0.0f, animator->GetIKPositionWeight(hand) - deltaTime * kMissedHandReleaseRate));
        return;
    }

    float weight = 0.0f;
    if (_hasGrabbedBall || _hasSavedBall) {
        _initHandWeight = std::max(0.0f, _initHandWeight - deltaTime * kHandReleaseRate);
        weight = _initHandWeight;
    } else {
        weight = HandWeight();
        if (const Ball* ball = TheBall()) {
            animator->SetLookAtWeight(weight);
            animator->SetLookAtPosition(ball->Position());
        }
    }

    const BallReference* reference = owner.BallReference();
    if (!reference) return;
    const IKTargets& targets = reference->BallIkTargets();
    if (targets.IkTargetLeft) {
        animator->SetIKPositionWeight(AvatarIKGoal::LeftHand, weight);
        animator->SetIKPosition(AvatarIKGoal::LeftHand, targets.IkTargetLeft->position());
    }
    if (targets.IkTargetRight) {
        animator->SetIKPositionWeight(AvatarIKGoal::RightHand, weight);
        animator->SetIKPosition(AvatarIKGoal::RightHand, targets.IkTargetRight->position());
    }
}

void DiveToInterceptPoint::Exit() {
    BState::Exit();
    RPGMovement& steering = SteeringOf(OwnerOf(*this));
    steering.SetSteeringOff();
    steering.SetTrackingOff();
}

} // namespace goalkeeper
