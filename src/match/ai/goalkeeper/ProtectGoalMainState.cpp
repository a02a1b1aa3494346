/*
 * Keeps the keeper between the ball and his goal while the other side has the ball. Execute counts
 * down a wait, lets Reposition choose a new spot when it runs out, and steers and animates towards
 * that spot every frame. ManualExecute leaves for home once his team is in control; the player
 * events lead to chasing the ball, waiting, or intercepting a shot that a sphere cast shows to be
 * heading into his own goal. Enter resets the timer, target and remembered ball position that
 * these steps share.
 */
#include "match/ai/goalkeeper/ProtectGoalMainState.h"

#include <algorithm>

#include "common/Globals.h"
#include "engine/core/Layers.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "match/ai/goalkeeper/ChaseBallMainState.h"
#include "match/ai/goalkeeper/GoToHomeMainState.h"
#include "match/ai/goalkeeper/GoalKeeperStateSupport.h"
#include "match/ai/goalkeeper/InterceptShotMainState.h"
#include "match/ai/goalkeeper/WaitMainState.h"
#include "match/entities/Ball.h"
#include "match/entities/Goal.h"
#include "match/entities/GoalTrigger.h"
#include "match/entities/Player.h"
#include "match/entities/RPGMovement.h"
#include "match/entities/Shot.h"

using engine::Vec3;

namespace goalkeeper {

namespace {
constexpr const char* kGoalTriggerLayer = "GoalTrigger";
// A ball that has moved less than this (squared) since the last look leaves the target alone.
constexpr float kBallMovedSqrDistance = 1e-10f;
constexpr float kFarAway = 1000.0f;
// The shortest and longest share of the full wait between two re-positionings.
constexpr float kMinWaitShare = 0.1f;
constexpr float kMaxWaitShare = 1.0f;
constexpr float kZeroWaitReplacement = 0.2f;
// How far the shot test follows the shot.
constexpr float kShotCastDistance = 300.0f;
} // namespace

void ProtectGoalMainState::Initialize() {
    BState::Initialize();
    // Looked up once; if it comes out as 0, GoalTriggerMask falls back on the goal's own trigger.
    _goalLayerMask = static_cast<int>(engine::LayerMask::GetMask({kGoalTriggerLayer}));
}

void ProtectGoalMainState::Enter() {
    BState::Enter();
    Player& owner = OwnerOf(*this);
    SetTrigger(owner, anim::TendGoal);
    // Far from any real ball position, so the first Reposition sees a moved ball and chooses a
    // spot.
    _prevBallPosition = {kFarAway, kFarAway, kFarAway};
    // Zero makes the first Execute reposition at once.
    _timeSinceLastUpdate = 0.0f;
    // His own position as target keeps him standing if there is no ball or goal line to work from.
    _steeringTarget = owner.Position();
    RPGMovement& steering = SteeringOf(owner);
    steering.SetSteeringOff();
    // He keeps his face to the ball, also when he comes here from standing still (a corner against).
    steering.SetTrackingOn();
    steering.Speed = owner.TendGoalSpeed();
    owner.OnBecameTheClosestPlayerToBall.Add<&ProtectGoalMainState::HandleBecameTheClosestPlayerToBall>(this);
    owner.OnShotTaken.Add<&ProtectGoalMainState::HandleShotTaken>(this);
    owner.OnInstructedToWait.Add<&ProtectGoalMainState::HandleInstructedToWait>(this);
}

void ProtectGoalMainState::Execute() {
    BState::Execute();
    Player& owner = OwnerOf(*this);
    RPGMovement& steering = SteeringOf(owner);
    if (Ball* ball = TheBall()) steering.SetRotateFacePosition(ball->NormalizedPosition());

    // Runs before the steering below, so a new spot is used in the same frame.
    if (_timeSinceLastUpdate <= 0.0f) Reposition();
    _timeSinceLastUpdate -= engine::Time::deltaTime;

    steering.Steer = !owner.IsAtTarget(_steeringTarget);
    steering.SetMoveTarget(_steeringTarget);

    float forward = 0.0f;
    float turn = 0.0f;
    if (steering.Steer) {
        const Vec3 local = owner.transform().InverseTransformDirection(steering.MovementDirection);
        // The share of each direction is kept here, not just its sign, so a diagonal step blends
        // forward and sideways.
        forward = std::clamp(local.z, -1.0f, 1.0f);
        turn = std::clamp(local.x, -1.0f, 1.0f);
    }
    SetFloatDamped(owner, anim::Forward, forward);
    SetFloatDamped(owner, anim::Turn, turn);
}

// Chooses the spot to stand on and the time until the next look. Without a ball or a goal line the
// old target stays, but the wait is still renewed.
void ProtectGoalMainState::Reposition() {
    Player& owner = OwnerOf(*this);
    const Ball* ball = TheBall();
    const Goal* goal = owner.TeamGoal();
    const engine::Transform* line = goal ? goal->GoalLineReference() : nullptr;
    const float goalKeeping = owner.GoalKeeping();

    if (ball && line) {
        const Vec3 ballPosition = ball->Position();
        // A resting ball keeps the old target; otherwise the random error below would be drawn
        // again on each look and he would shuffle about.
        if (engine::Vector3::SqrMagnitude(ballPosition - _prevBallPosition) >= kBallMovedSqrDistance) {
            _prevBallPosition = ballPosition;
            // In the goal line's own axes x runs along the line and z away from it. With an
            // influence of 2 and corners at -3 and 3, a ball at x = 4 puts him at 2, and one at x
            // = 10 gives 5, which is cut to 3.
            const Vec3 local = line->InverseTransformPoint(ballPosition);
            // The keeper follows the ball across only partly, and never beyond a post.
            float x = local.x / owner.TendGoalHorizontalMovemetInfluence();
            if (x < goal->BottomLeftRelativePosition.x) x = goal->BottomLeftRelativePosition.x;
            if (x > goal->BottomRightRelativePosition.x) x = goal->BottomRightRelativePosition.x;
            Vec3 target = line->TransformPoint({x, local.y, owner.TendGoalDistance()});
            // A weaker keeper misjudges his spot.
            const float error = 1.0f - goalKeeping;
            // A goalKeeping of 0.8 shifts the spot by up to 0.2 either way on each world axis; 1
            // gives no error. The shift comes after the limit to the posts.
            target.x += engine::Random::Range(-error, error);
            target.z += engine::Random::Range(-error, error);
            // He walks on the ground whatever the height of the ball he lines up with.
            _steeringTarget = Flat(target);
        }
    }

    // Better keepers look again sooner.
    const float share = std::clamp(engine::Random::value(), kMinWaitShare, kMaxWaitShare);
    // With a share of 0.5 and a goalKeeping of 0.8 the wait is 0.625 of the maximum. The test
    // avoids dividing by zero.
    _timeSinceLastUpdate = goalKeeping > 0.0f ? Globals::MaxProtectGoalWaitTime * share / goalKeeping : 0.0f;
    // A wait of zero would mean a new look every frame.
    if (_timeSinceLastUpdate == 0.0f) _timeSinceLastUpdate = kZeroWaitReplacement;
}

void ProtectGoalMainState::ManualExecute() {
    BState::ManualExecute();
    // With his own side on the ball the keeper can fall back to his home spot.
    if (OwnerOf(*this).IsTeamInControl) RootOf(*this).ChangeState<GoToHomeMainState>();
}

void ProtectGoalMainState::Exit() {
    BState::Exit();
    Player& owner = OwnerOf(*this);
    ResetTrigger(owner, anim::TendGoal);
    owner.OnBecameTheClosestPlayerToBall.Remove<&ProtectGoalMainState::HandleBecameTheClosestPlayerToBall>(this);
    owner.OnShotTaken.Remove<&ProtectGoalMainState::HandleShotTaken>(this);
    owner.OnInstructedToWait.Remove<&ProtectGoalMainState::HandleInstructedToWait>(this);
}

// The fallback builds a mask from a single layer: layer 8 gives 1 << 8, or 256. A result of 0
// means there is nothing to cast against, and HandleShotTaken gives up.
std::uint32_t ProtectGoalMainState::GoalTriggerMask() const {
    if (_goalLayerMask != 0) return static_cast<std::uint32_t>(_goalLayerMask);
    const Goal* goal = OwnerOf(*this).TeamGoal();
    const GoalTrigger* trigger = goal ? goal->GoalTrigger() : nullptr;
    return trigger ? 1u << static_cast<unsigned>(trigger->gameObject().layer) : 0u;
}

void ProtectGoalMainState::HandleShotTaken(const Shot& shot) {
    Player& owner = OwnerOf(*this);
    const std::uint32_t mask = GoalTriggerMask();
    if (mask == 0) return;
    const Ball* ball = TheBall();
    const float radius = ball ? ball->Radius() : 0.0f;
    // Raised by the radius so that the sphere rests on the shot's starting point instead of being
    // centred on it.
    const Vec3 origin = shot.FromPosition + engine::Vector3::up * radius;
    const Vec3 direction = shot.ToPosition - shot.FromPosition;
    // A shot that ends where it starts has no direction to cast along.
    if (engine::Vector3::SqrMagnitude(direction) <= 0.0f) return;

    engine::RaycastHit hit;
    // Collide lets the cast report trigger colliders. It follows the line for the full cast
    // distance, so a shot aimed at a point short of the goal can still count.
    if (!engine::Physics::SphereCast(origin, radius, direction, hit, kShotCastDistance, mask,
                                     engine::QueryTriggerInteraction::Collide))
        return;
    const GoalTrigger* trigger = hit.collider ? hit.collider->gameObject().GetComponent<GoalTrigger>() : nullptr;
    // Wide, over, or into the other goal: nothing to save.
    if (!trigger || !trigger->Goal || trigger->Goal != owner.TeamGoal()) return;

    // Stored before the change, so the intercepting states find the shot when they start.
    owner.Shot = shot;
    RootOf(*this).ChangeState<InterceptShotMainState>();
}

void ProtectGoalMainState::HandleBecameTheClosestPlayerToBall() { RootOf(*this).ChangeState<ChaseBallMainState>(); }

void ProtectGoalMainState::HandleInstructedToWait() { RootOf(*this).ChangeState<WaitMainState>(); }

} // namespace goalkeeper
