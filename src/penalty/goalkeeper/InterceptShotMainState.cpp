/*
 * Plans a dive once, in Enter, and then plays it out over the ball's flight time. Enter flattens
 * the shot to the ground, finds the point of its path nearest the keeper, predicts the ball there
 * and derives the steering, animator values and hand targets. Execute counts the time down and
 * tests the hands, OnAnimatorMove lifts the body by that countdown, and OnAnimatorIK weights the
 * hands by the ball's distance. BallTrapable, _turn and the hand targets stay set afterwards,
 * because PunchBallMainState reads them from here.
 */
#include "penalty/goalkeeper/InterceptShotMainState.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "penalty/Ball.h"
#include "penalty/OrthogonalPoint.h"
#include "penalty/RPGMovement.h"
#include "penalty/goalkeeper/PunchBallMainState.h"

using engine::Vec3;

namespace penalty {

namespace {

// The steering stops within this distance of its target, m.
constexpr float kArrivedDistance = 0.1f;
// Beyond this many reaches from the ball's path the hands do not move towards it.
constexpr float kReachesOfInterest = 5.0f;

// Drops the height so that distances and directions are measured along the ground.
Vec3 Flat(const Vec3& v) { return {v.x, 0.0f, v.z}; }

float BallRadius(const GoalKeeper& keeper) { return keeper._ball ? keeper._ball->Radius() : 0.0f; }

// The point the hands are tested against and the head looks at: one radius above the ball's
// position.
Vec3 BallPoint(const GoalKeeper& keeper) {
    return keeper._ball ? keeper._ball->Position() + Vec3{0.0f, BallRadius(keeper), 0.0f} : Vec3{0, 0, 0};
}

} // namespace

// Divides the ground distance by the launch speed, so 11 m at 22 m/s gives 0.5 s. It reads
// _playerInterceptPoint, so that must be set first and this run again whenever it changes. Each
// run restarts both the countdown and the cached full time it is compared with.
void InterceptShotMainState::PredictAtInterceptPoint() {
    GoalKeeper& keeper = Owner();
    _initDistOfBallToOrthogonalPoint = engine::Vector3::Distance(_normalizedBallInitialPosition, _playerInterceptPoint);
    // A shot with no speed never arrives; the dive then ends at once.
    const float time = keeper.BallVelocity > 0.0f ? _initDistOfBallToOrthogonalPoint / keeper.BallVelocity : 0.0f;
    _timeOfBallToPlayerOrthogonalPointOnBallPath = time;
    _timeOfBallToPlayerOrthogonalPointOnBallPathCached = time;
    _ballPositionAtPlayerOrthogonalPoint = keeper._ball ? keeper._ball->FuturePosition(time) : _playerInterceptPoint;
    _relativeBallPositionAtPlayerInterceptPoint = keeper.transform().InverseTransformPoint(_ballPositionAtPlayerOrthogonalPoint);
}

void InterceptShotMainState::Enter() {
    KeeperState::Enter();
    GoalKeeper& keeper = Owner();
    // Cleared for every dive, or a touch from the last one would make PunchBallMainState parry a
    // ball no hand reached.
    BallTrapable = false;
    ReachingHand = Hand::None;

    _normalizedBallInitialPosition = Flat(keeper.BallInitialPosition);
    _normalizedBallTarget = Flat(keeper.BallHitTarget);
    _normalizedPlayerPosition = Flat(keeper.transform().position());
    _orthogonalPointToPlayerPositionOnBallPath =
        OrthogonalPoint::OrthPoint(_normalizedBallInitialPosition, _normalizedBallTarget, _normalizedPlayerPosition);
    _playerInterceptPoint = _orthogonalPointToPlayerPositionOnBallPath;
    PredictAtInterceptPoint();

    // Within reach the keeper steps there; beyond it, it dives as far as its jump allows.
    const Vec3 toPath = _orthogonalPointToPlayerPositionOnBallPath - _normalizedPlayerPosition;
    const float sideways = engine::Vector3::Magnitude(toPath);
    // With a reach of 1 m and a jump of 2 m, a path 0.6 m away gives a move of 0.6 m; one 2.5 m
    // away gives 1.5 m, the arm covering the rest; one 4 m away is held to 2 m.
    const float move = sideways < keeper._reach ? sideways : std::clamp(sideways - keeper._reach, 0.0f, keeper._jumpDistance);

    // A ball that comes within reach to the side is met a little further forward.
    if (keeper._reach > std::abs(_relativeBallPositionAtPlayerInterceptPoint.x)) {
        _playerInterceptPoint += keeper.transform().forward() * (keeper._reach * 0.5f);
        // The time, height and side used below must belong to the shifted point. The steering
        // target does not shift: it still comes from the orthogonal point.
        PredictAtInterceptPoint();
    }
    const Vec3& r = _relativeBallPositionAtPlayerInterceptPoint;
    // For a keeper 1.8 m high, a ball at 2.1 m needs a lift of 0.3 m and one at 1 m needs none.
    RequiredJumpHeight = std::clamp(r.y - keeper._height, 0.0f, keeper._jumpHeight);

    // A path running through the keeper has no sideways direction, and dividing by its near-zero
    // length would give a wild one.
    const Vec3 direction = sideways > 1e-5f ? toPath / sideways : Vec3{0, 0, 0};
    _playerSteeringTarget = _normalizedPlayerPosition + direction * move;
    const float time = _timeOfBallToPlayerOrthogonalPointOnBallPath;
    // No time left means as fast as the keeper can (nowhere to go means standing still).
    const float speed = time > 0.0f ? move / time : (move > 0.0f ? keeper.DiveSpeed() : 0.0f);
    if (keeper.RPGMovement) {
        keeper.RPGMovement->SetMoveTarget(_playerSteeringTarget);
        // A move of 1.5 m in 0.5 s asks for 3 m/s; a slower dive speed caps it, and the keeper
        // arrives late.
        keeper.RPGMovement->Speed = std::clamp(speed, 0.0f, keeper.DiveSpeed());
        keeper.RPGMovement->SetSteeringOn();
    }

    _height = std::clamp(keeper.JumpReach() > 0.0f ? r.y / keeper.JumpReach() : 0.0f, 0.0f, 1.0f);
    // With a reach of 1 m, x of 1.4 gives 1, -1.4 gives -1 and 0.7 gives 0. Just these three
    // values are stored, which is why later code can compare _turn with ==.
    _turn = std::abs(r.x) < keeper._reach ? 0.0f : (r.x > 0.0f ? 1.0f : -1.0f);
    if (keeper._animator) {
        keeper._animator->SetFloat("Height", _height);
        keeper._animator->SetFloat("Turn", _turn);
        keeper._animator->SetTrigger("Dive");
    }
    // Set once per dive: the hands are drawn to the predicted point, not to the ball as it moves.
    LeftHandTargetPosition = RightHandTargetPosition = _ballPositionAtPlayerOrthogonalPoint + Vec3{0, BallRadius(keeper), 0};
}

// Without an animator there is no hand bone to measure, so the dive can then end only by its
// countdown.
bool InterceptShotMainState::HandTouches(Hand hand, const Vec3& ballPoint, float reachThisFrame) const {
    const engine::Animator* animator = Owner()._animator;
    if (!animator) return false;
    const Vec3 bone = animator->GetBonePosition(hand == Hand::Left ? engine::HumanBodyBones::LeftHand
                                                                   : engine::HumanBodyBones::RightHand);
    return engine::Vector3::Distance(bone, ballPoint) <= reachThisFrame;
}

void InterceptShotMainState::Execute() {
    GoalKeeper& keeper = Owner();
    const Vec3 ballPoint = BallPoint(keeper);
    if (keeper.RPGMovement &&
        engine::Vector3::Distance(Flat(keeper.transform().position()), _playerSteeringTarget) <= kArrivedDistance)
        keeper.RPGMovement->SetSteeringOff();

    // A hand reaches the ball when it is no further from it than the ball travels this frame.
    const engine::Rigidbody* body = keeper._ball ? keeper._ball->Rigidbody.Get() : nullptr;
    // A ball at 20 m/s in a 0.02 s frame gives 0.4 m, so a fast ball cannot skip past the hand
    // between two frames. Without a body the reach is zero.
    const float reach = (body ? engine::Vector3::Magnitude(body->velocity()) : 0.0f) * engine::Time::deltaTime;
    Hand touching = Hand::None;
    // A dive to one side tests that side's hand alone. For a straight ball the right hand is
    // tested first and wins when both touch.
    if (_turn == 1.0f) {
        if (HandTouches(Hand::Right, ballPoint, reach)) touching = Hand::Right;
    } else if (_turn == -1.0f) {
        if (HandTouches(Hand::Left, ballPoint, reach)) touching = Hand::Left;
    } else if (HandTouches(Hand::Right, ballPoint, reach)) {
        touching = Hand::Right;
    } else if (HandTouches(Hand::Left, ballPoint, reach)) {
        touching = Hand::Left;
    }
    if (touching != Hand::None) {
        ReachingHand = touching;
        // Must be set before the state changes, as PunchBallMainState reads it on entry.
        BallTrapable = true;
        Machine()->ChangeState<PunchBallMainState>();
        return;
    }

    _timeOfBallToPlayerOrthogonalPointOnBallPath -= engine::Time::deltaTime;
    // When the time runs out BallTrapable is still false, so PunchBallMainState leaves the ball's
    // velocity alone.
    if (_timeOfBallToPlayerOrthogonalPointOnBallPath <= 0.0f) Machine()->ChangeState<PunchBallMainState>();
}

void InterceptShotMainState::OnAnimatorMove() {
    GoalKeeper& keeper = Owner();
    if (!keeper._modelRoot) return;
    const float cached = _timeOfBallToPlayerOrthogonalPointOnBallPathCached;
    // The part of the flight already gone: 0.2 s left of 0.5 s gives 0.6, so a needed lift of 0.3
    // m stands at 0.18 m. With no flight time the full lift applies at once.
    const float share =
        cached > 0.0f ? std::clamp((cached - _timeOfBallToPlayerOrthogonalPointOnBallPath) / cached, 0.0f, 1.0f) : 1.0f;
    Vec3 local = keeper._modelRoot->localPosition();
    local.y = RequiredJumpHeight * share;
    keeper._modelRoot->SetLocalPosition(local);
}

void InterceptShotMainState::OnAnimatorIK(int layerIndex) {
    GoalKeeper& keeper = Owner();
    engine::Animator* animator = keeper._animator;
    if (!animator || !keeper._ball) return;
    const Vec3 ball = keeper._ball->Position();
    const float distance = engine::Vector3::Distance(Flat(ball), _orthogonalPointToPlayerPositionOnBallPath);
    const float span = keeper._reach * kReachesOfInterest;
    // With a reach of 1 m the span is 5 m: a ball 2 m from the crossing point gives 0.6, and one 5
    // m or more away gives 0.
    const float weight = distance <= span ? ((span - distance) / kReachesOfInterest) * keeper._reach : 0.0f;
    _weightMultiplier = weight;
    // On a side dive the far hand stays with the animation; on a straight ball both hands get the
    // weight.
    const float right = _turn == -1.0f ? 0.0f : weight;
    const float left = _turn == 1.0f ? 0.0f : weight;
    animator->SetIKPositionWeight(engine::AvatarIKGoal::RightHand, right);
    animator->SetIKPositionWeight(engine::AvatarIKGoal::LeftHand, left);
    animator->SetLookAtWeight(weight);
    animator->SetLookAtPosition(BallPoint(keeper));
    animator->SetIKPosition(engine::AvatarIKGoal::LeftHand, LeftHandTargetPosition);
    animator->SetIKPosition(engine::AvatarIKGoal::RightHand, RightHandTargetPosition);
}

void InterceptShotMainState::Exit() {
    KeeperState::Exit();
    GoalKeeper& keeper = Owner();
    // Needed when a touch or the countdown ends the dive before the keeper has arrived.
    if (keeper.RPGMovement) keeper.RPGMovement->SetSteeringOff();
    if (keeper._animator) keeper._animator->ResetTrigger("Dive");
}

} // namespace penalty
