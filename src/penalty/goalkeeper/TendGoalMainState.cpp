/*
 * Keeps the keeper shuffling in front of its goal until the ball is launched. Execute faces it to
 * the ball each time, but picks a new spot through Reposition only when the timer runs out, then
 * passes the movement to the animator. Enter subscribes to the keeper's OnBallLaunched and Exit
 * unsubscribes, so a launch is handled only while this state is active. The handler picks the next
 * state from whether the shot is on target.
 */
#include "penalty/goalkeeper/TendGoalMainState.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "penalty/Ball.h"
#include "penalty/Goal.h"
#include "penalty/RPGMovement.h"
#include "penalty/goalkeeper/IdleMainState.h"
#include "penalty/goalkeeper/IgnoreShotMainState.h"
#include "penalty/goalkeeper/InterceptShotMainState.h"

using engine::Vec3;

namespace penalty {

namespace {
// How far across the mouth the keeper follows the ball, in the goal's frame (m either side).
constexpr float kMaxSideStep = 2.14f;
// The keeper follows a third of the ball's sideways offset.
constexpr float kSideFollowShare = 1.0f / 3.0f;
// The keeper stops shuffling within this distance of its target, m.
constexpr float kArrivedDistance = 1.0f;
constexpr float kAnimatorDamp = 0.1f;
} // namespace

void TendGoalMainState::Enter() {
    KeeperState::Enter();
    GoalKeeper& keeper = Owner();
    // A position far from any real ball makes the first Reposition see movement, and the zero
    // timer below lets it run on the first Execute.
    _prevBallPosition = {1000, 1000, 1000};
    _timeSinceLastUpdate = 0.0f;
    if (keeper.RPGMovement) {
        keeper.RPGMovement->SetSteeringOn();
        keeper.RPGMovement->Speed = keeper._tendGoalSpeed;
    }
    keeper.OnBallLaunched.Add<&TendGoalMainState::Instance_OnBallLaunched>(this);
    if (keeper._animator) keeper._animator->SetTrigger("TendGoal");
}

void TendGoalMainState::Exit() {
    KeeperState::Exit();
    GoalKeeper& keeper = Owner();
    // Pairs with the Add in Enter; left subscribed, this state would react to launches during a
    // dive and gain another subscription on each entry.
    keeper.OnBallLaunched.Remove<&TendGoalMainState::Instance_OnBallLaunched>(this);
    if (keeper._animator) keeper._animator->ResetTrigger("TendGoal");
}

void TendGoalMainState::Execute() {
    GoalKeeper& keeper = Owner();
    // Out of range the keeper goes back to idle; this frame's shuffle still happens.
    if (!keeper.IsBallWithThreateningDistance()) Machine()->ChangeState<IdleMainState>();
    if (!keeper._ball || !keeper.RPGMovement) return;
    penalty::RPGMovement& movement = *keeper.RPGMovement;

    const Vec3 ball = keeper._ball->Position();
    const Vec3 ground{ball.x, 0.0f, ball.z};
    movement.SetRotateFacePosition(ground);
    movement.SetTrackingOn();

    if (_timeSinceLastUpdate <= 0.0f) {
        Reposition(ground);
        const float interval = (1.0f - keeper._goalKeeping) * 2.0f;
        // A skill of 0.7 gives about 0.6 s between moves. A skill of 1 gives zero, which would
        // reposition on every frame, hence the fixed 0.2 s.
        _timeSinceLastUpdate = interval == 0.0f ? 0.2f : interval;
    }
    _timeSinceLastUpdate -= engine::Time::deltaTime;

    const Vec3 position = keeper.transform().position();
    // Closer than 1 m the keeper stands, so small changes of the target do not make it jitter.
    movement.Steer = engine::Vector3::Distance(position, _steeringTarget) >= kArrivedDistance;
    movement.SetMoveTarget(_steeringTarget);

    if (keeper._animator) {
        // Zero while not steering, so the shuffle animation settles as the keeper stops.
        const Vec3 velocity = SteeringCore::UnitOrZero(movement.MovementDirection) * (movement.Steer ? movement.CurrentSpeed : 0.0f);
        const Vec3 local = keeper.transform().InverseTransformDirection(velocity);
        keeper._animator->SetFloat("Forward", std::clamp(local.z, -1.0f, 0.5f), kAnimatorDamp, kAnimatorDamp);
        keeper._animator->SetFloat("Turn", std::clamp(local.x, -1.0f, 1.0f), kAnimatorDamp, kAnimatorDamp);
    }
}

void TendGoalMainState::Reposition(const Vec3& ballGroundPoint) {
    GoalKeeper& keeper = Owner();
    // A ball that has moved less than 0.00001 m keeps the old target, so a resting ball brings no
    // fresh wander.
    if (engine::Vector3::SqrMagnitude(ballGroundPoint - _prevBallPosition) < 1e-10f || !keeper._goal) return;
    _prevBallPosition = ballGroundPoint;
    const engine::Transform& goal = keeper._goal->transform();
    const Vec3 local = goal.InverseTransformPoint(ballGroundPoint);
    // A ball 3 m to the side moves the keeper 1 m; one 9 m to the side would ask for 3 m and is
    // held to 2.14 m.
    const float side = std::clamp(local.x * kSideFollowShare, -kMaxSideStep, kMaxSideStep);
    _steeringTarget = goal.TransformPoint({side, local.y, keeper._tendGoalDistance});
    const float wander = 1.0f - keeper._goalKeeping;
    // Added after the clamp and along the world axes: a skill of 0.7 shifts x and z by up to 0.3 m
    // each, even past the side limit.
    _steeringTarget.x += engine::Random::Range(-wander, wander);
    _steeringTarget.z += engine::Random::Range(-wander, wander);
}

void TendGoalMainState::Instance_OnBallLaunched(float flightTime, float velocity, Vec3 initial, Vec3 target) {
    GoalKeeper& keeper = Owner();
    // The shot is stored before the state changes, because InterceptShotMainState plans its dive
    // from these fields on entry.
    keeper.BallInitialPosition = initial;
    keeper.BallHitTarget = target;
    keeper.BallFlightTime = flightTime;
    keeper.BallVelocity = velocity;
    if (keeper.IsShotOnTarget())
        Machine()->ChangeState<InterceptShotMainState>();
    else
        Machine()->ChangeState<IgnoreShotMainState>();
}

} // namespace penalty
