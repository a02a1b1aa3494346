/*
 * Carries the keeper on foot to the meeting point stored by Init, then lets him push the ball away
 * or catch it once it is within his controllable distance. Init has to run before Enter, because
 * Enter works out the catch height and the turn from the stored vectors. A catch has two stages:
 * Execute marks the ball as his and starts the animation, then the contact event sets
 * _hasGrabbedBall, after which Execute holds the ball at his right hand until the catch layer is
 * at rest. A parry or a ball that does not come leads back to ProtectGoalMainState, a finished
 * catch to IdleMainState.
 */
#include "match/ai/goalkeeper/interceptshot/MoveToInterceptPoint.h"

#include "common/ActionUtility.h"
#include "common/Globals.h"
#include "engine/core/Random.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "match/ai/goalkeeper/GoalKeeperStateSupport.h"
#include "match/ai/goalkeeper/IdleMainState.h"
#include "match/ai/goalkeeper/ProtectGoalMainState.h"
#include "match/ai/goalkeeper/interceptshot/KeeperSaves.h"
#include "match/entities/Ball.h"
#include "match/entities/Player.h"
#include "match/entities/RPGMovement.h"

using engine::Vec3;

namespace goalkeeper {

namespace {
constexpr float kReachableHeightShare = 0.75f;
// A ball pushed away standing keeps this share of its speed.
constexpr float kStepParrySpeedShare = 0.4f;
} // namespace

void MoveToInterceptPoint::Init(const Vec3& dirOfPlayerToInitialBallInterceptPoint,
                                const Vec3& initialBallInterceptPoint,
                                const Vec3& relativeBallPositionAtInitialBallInterceptPoint) {
    _dirOfPlayerToInitialBallInterceptPoint = dirOfPlayerToInitialBallInterceptPoint;
    _initialBallInterceptPoint = initialBallInterceptPoint;
    _relativeBallPositionAtInitialBallInterceptPoint = relativeBallPositionAtInitialBallInterceptPoint;
}

void MoveToInterceptPoint::Enter() {
    BState::Enter();
    Player& owner = OwnerOf(*this);
    _waitTime = WaitForBallTime;
    _hasGrabbedBall = false;
    _isCountingDown = false;
    // The countdown, the parry and the catch in Execute are skipped while HasBall is true, so a
    // value left over from before would stop him from taking this ball.
    owner.HasBall = false;
    // The step itself carries the keeper; a walk left over from tending the goal would pull him off
    // his line.
    SteeringOf(owner).SetSteeringOff();
    owner.OnInstructedToInteractWithBall.Add<&MoveToInterceptPoint::HandleInstructedToInteractWithBall>(this);

    const float reachableHeight = (owner.ActuaJumpHeight + owner.Height) * kReachableHeightShare;
    const float ballHeight = _relativeBallPositionAtInitialBallInterceptPoint.y;
    // The blend value is the ball's height as a share of the reachable height, held to 0..1. With
    // a height of 1.8 and a jump of 0.6 the reachable height is 1.8, so a ball at 0.9 gives 0.5
    // and one at 2.0 gives 1. A reach of zero would divide by zero, so there a ball off the ground
    // counts as 1.
    _animatorHeightValue = reachableHeight > 0.0f ? engine::Mathf::Clamp01(ballHeight / reachableHeight)
                                                  : (ballHeight > 0.0f ? 1.0f : 0.0f);
    // Turned into the keeper's own frame, so the sign of x says right or left whichever way he
    // faces; an x of exactly 0 counts as left.
    _relativeDirectionOfPlayerToBallInterceptPoint =
        owner.transform().InverseTransformDirection(_dirOfPlayerToInitialBallInterceptPoint);
    _turn = _relativeDirectionOfPlayerToBallInterceptPoint.x > 0.0f ? 1.0f : -1.0f;
    SetFloat(owner, anim::Turn, _turn);
}

void MoveToInterceptPoint::Execute() {
    BState::Execute();
    Player& owner = OwnerOf(*this);
    Ball* ball = TheBall();
    const float deltaTime = engine::Time::deltaTime;

    MoveKeeperTowards(owner, _initialBallInterceptPoint, owner.TendGoalSpeed() * deltaTime);

    if (!owner.HasBall) {
        // Arrival is latched: once the countdown runs, it goes on even if he is later measured
        // outside ArrivedDistance.
        if (!_isCountingDown && owner.IsPositionWithinDistance(owner.Position(), _initialBallInterceptPoint,
                                                               ArrivedDistance)) {
            _isCountingDown = true;
            SetFloat(owner, anim::Turn, 0.0f);
        }
        if (_isCountingDown) {
            // The time may run on below zero while the ball is still coming, so he leaves in the
            // first frame in which it no longer is. With no ball he leaves as soon as the time is
            // up.
            _waitTime -= deltaTime;
            // The ball went past or never came (a late one still on its way is waited for): back
            // to tending the goal.
            if (_waitTime <= 0.0f && !(ball && IsBallComingTowards(*ball, _initialBallInterceptPoint))) {
                RootOf(*this).ChangeState<ProtectGoalMainState>();
                return;
            }
        }
    }

    // Tested before the catch, because a parry needs the ball still moving and HasBall still
    // false. A false answer leads into the catch below in the same frame, which sets HasBall, so
    // the chance is not drawn again on the next frame.
    if (!owner.HasBall && ball && owner.IsBallWithinControllableDistance() && ParriedInstead(owner, *ball)) {
        RootOf(*this).ChangeState<ProtectGoalMainState>();
        return;
    }
    if (!owner.HasBall && ball && owner.IsBallWithinControllableDistance()) {
        SteeringOf(owner).SetSteeringOff();
        ball->DisablePhysics();
        ball->transform().SetRotation(owner.Rotation());
        ball->OwnerWithLastTouch = &owner;
        // Set at the start of the catch, before the hands make contact, which ends the waiting and
        // keeps the catch from being triggered again.
        owner.HasBall = true;
        SetFloat(owner, anim::Height, _animatorHeightValue);
        SetTrigger(owner, anim::CatchBall);
        // The team has to hear of a ball taken on the line as much as of one taken in a dive, or
        // it plays on while the keeper holds the ball.
        ActionUtility::Invoke_Action(owner.OnGoalKeeperGainedControlOfBall);
        // Without an animator there is no catch animation to wait for.
        if (!owner.Animator()) _hasGrabbedBall = true;
    }

    if (_hasGrabbedBall) {
        if (IsAnimatorLayerInState(owner, anim::CatchLayer, anim::RestState))
            RootOf(*this).ChangeState<IdleMainState>();
        if (ball) PlaceBallAt(*ball, owner.BallRightHand());
    }
}

void MoveToInterceptPoint::OnAnimatorExecuteIK(int layerIndex) {
    BState::OnAnimatorExecuteIK(layerIndex);
    // The hands reach for the ball until contact; after that the ball follows the right hand, and
    // reaching on would have the two chase each other.
    if (!_hasGrabbedBall) ReachForTheBallByTheHandCurves(OwnerOf(*this));
}

void MoveToInterceptPoint::Exit() {
    BState::Exit();
    Player& owner = OwnerOf(*this);
    // Pairs with the Add in Enter, so the contact event no longer reaches this state after it has
    // ended. HasBall is left as it is for the next state.
    owner.OnInstructedToInteractWithBall.Remove<&MoveToInterceptPoint::HandleInstructedToInteractWithBall>(this);
    RPGMovement& steering = SteeringOf(owner);
    steering.SetSteeringOff();
    steering.SetTrackingOff();
}

bool MoveToInterceptPoint::ParriedInstead(Player& owner, Ball& ball) {
    if (!saves::KeeperDivesAndParries(owner)) return false;
    const float speed = engine::Vector3::Magnitude(ball.Velocity());
    const bool fingertips = speed > Globals::MaxBallCatchableVelocity && saves::IsAtEdgeOfReach(owner, ball.Position());
    // A ball at his fingertips is parried without a draw. Otherwise a keeper with GoalKeeping 0.8
    // facing 25 m/s has a hardness of (25 - 15) / 40 = 0.25 and a chance of 0.8 * 0.75 = 0.6: a
    // draw of 0.5 holds the ball, 0.7 parries it.
    if (!fingertips && engine::Random::value() <= saves::CatchChance(owner, speed)) return false;
    const float side = owner.transform().InverseTransformPoint(ball.Position()).x;
    saves::Parry(owner, ball, side, kStepParrySpeedShare);
    return true;
}

// The catch animation's moment of contact.
void MoveToInterceptPoint::HandleInstructedToInteractWithBall() {
    _hasGrabbedBall = true;
    OwnerOf(*this).HasBall = true;
}

} // namespace goalkeeper
