/*
 * Shared helpers through which the goalkeeper's states reach their owner, the root machine, the
 * ball and the animator. A state starts from OwnerOf or RootOf and passes the player on to the
 * other functions, which keep no state of their own. Missing animators, widgets, clocks and ball
 * points are tolerated, while the owner, the root machine and the steering component are
 * dereferenced unchecked and must exist.
 */
#include "match/ai/goalkeeper/GoalKeeperStateSupport.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Transform.h"
#include "fsm/IState.h"
#include "match/ai/goalkeeper/GoalKeeperFSM.h"
#include "match/entities/Ball.h"
#include "match/entities/IKTargets.h"
#include "match/entities/Player.h"
#include "match/entities/PlayerInfoWidget.h"
#include "match/entities/RPGMovement.h"
#include "match/management/TimeManager.h"

namespace goalkeeper {

namespace {
// The walk blend's smoothing time and the fixed step it is advanced by.
constexpr float kDampTime = 0.1f;
constexpr float kDampStep = 0.1f;
// Slower than this the ball is as good as stopped.
constexpr float kMinApproachSpeed = 0.5f;
} // namespace

// Looks the machine up by its type, so the state has to belong to a GoalKeeperFSM.
Player& OwnerOf(const IState& state) { return *state.GetSuperMachine<GoalKeeperFSM>()->Owner; }

IFSM& RootOf(const IState& state) { return *state.SuperMachine(); }

Ball* TheBall() { return Ball::Instance(); }

RPGMovement& SteeringOf(Player& keeper) { return *keeper.RPGMovement(); }

void SetTrigger(Player& keeper, std::string_view name) {
    if (engine::Animator* animator = keeper.Animator()) animator->SetTrigger(name);
}

void ResetTrigger(Player& keeper, std::string_view name) {
    if (engine::Animator* animator = keeper.Animator()) animator->ResetTrigger(name);
}

void SetBool(Player& keeper, std::string_view name, bool value) {
    if (engine::Animator* animator = keeper.Animator()) animator->SetBool(name, value);
}

void SetFloat(Player& keeper, std::string_view name, float value) {
    if (engine::Animator* animator = keeper.Animator()) animator->SetFloat(name, value);
}

void SetFloatDamped(Player& keeper, std::string_view name, float value) {
    if (engine::Animator* animator = keeper.Animator()) animator->SetFloat(name, value, kDampTime, kDampStep);
}

float GetFloat(const Player& keeper, std::string_view name) {
    const engine::Animator* animator = keeper.Animator();
    return animator ? animator->GetFloat(name) : 0.0f;
}

bool IsAnimatorLayerInState(const Player& keeper, int layer, std::string_view stateName) {
    const engine::Animator* animator = keeper.Animator();
    // The answer is true whatever name was asked for, so a caller waiting for an action to finish
    // does not wait forever. Layers count from 0: with three layers, layer 3 is already missing.
    if (!animator || layer >= animator->layerCount()) return true;
    return animator->CurrentStateName(layer) == stateName;
}

void Show(PlayerInfoWidget* widget) {
    if (widget) widget->Show();
}

void Hide(PlayerInfoWidget* widget) {
    if (widget) widget->Hide();
}

int MatchMinute() {
    const TimeManager* clock = TimeManager::Instance();
    return clock ? clock->Minutes : 0;
}

void MoveKeeperTowards(Player& keeper, const engine::Vec3& target, float maxStep) {
    keeper.SetPosition(engine::Vector3::MoveTowards(keeper.Position(), Flat(target), maxStep));
}

void ReachForTheBallByTheHandCurves(Player& keeper) {
    engine::Animator* animator = keeper.Animator();
    const Ball* ball = TheBall();
    if (!animator || !ball) return;
    const IKTargets& targets = ball->BallIkTargets();
    using engine::AvatarIKGoal;
    // Each hand is handled on its own, so a ball with only one target still guides that hand.
    if (targets.IkTargetLeft) {
        animator->SetIKPositionWeight(AvatarIKGoal::LeftHand, animator->GetFloat(anim::WeightHandLeft));
        animator->SetIKPosition(AvatarIKGoal::LeftHand, targets.IkTargetLeft->position());
    }
    if (targets.IkTargetRight) {
        animator->SetIKPositionWeight(AvatarIKGoal::RightHand, animator->GetFloat(anim::WeightHandRight));
        animator->SetIKPosition(AvatarIKGoal::RightHand, targets.IkTargetRight->position());
    }
}

// Without a point the ball stays where it is.
void PlaceBallAt(Ball& ball, const engine::Transform* point) {
    if (!point) return;
    engine::Transform& ballTransform = ball.transform();
    ballTransform.SetPosition(point->position());
    ballTransform.SetRotation(point->rotation());
}

bool IsBallComingTowards(const Ball& ball, const engine::Vec3& point) {
    const engine::Vec3 velocity = Flat(ball.Velocity());
    // Squares are compared to spare a root: 0.5 becomes a limit of 0.25.
    if (engine::Vector3::SqrMagnitude(velocity) < kMinApproachSpeed * kMinApproachSpeed) return false;
    // The sign only tells whether the point lies ahead of the ball, not whether the ball will hit
    // it. With velocity (2, 0, 0) and the point at offset (3, 0, 4) the product is 6, so it counts
    // as coming; once the ball has passed, the product turns negative.
    return engine::Vector3::Dot(velocity, Flat(point) - ball.NormalizedPosition()) > 0.0f;
}

// NaN fails both comparisons and gives 0.
float SignOrZero(float value) {
    if (value > 0.0f) return 1.0f;
    if (value < 0.0f) return -1.0f;
    return 0.0f;
}

} // namespace goalkeeper
