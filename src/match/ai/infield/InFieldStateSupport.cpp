/*
 * Gives the in-field states one common way to reach their player, machine, ball and steering, and
 * to drive the animator without checking for one each time. The ball and team helpers test who is
 * on record before they clear anything, so a state that exits late does not wipe out what a
 * team-mate or opponent has set since.
 */
#include "match/ai/infield/InFieldStateSupport.h"

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "fsm/IState.h"
#include "match/ai/infield/InFieldPlayerFSM.h"
#include "match/entities/Ball.h"
#include "match/entities/Player.h"
#include "match/entities/PlayerInfoWidget.h"
#include "match/entities/RPGMovement.h"
#include "match/entities/Team.h"

namespace infield {

namespace {
// The walk home and the run to a pass move the blend by this step, not by the frame time.
constexpr float kFixedForwardStep = 0.1f;
// Chasing and dribbling advance the blend by this share of the frame time.
constexpr float kFrameForwardStepShare = 0.1f;
// Compared with a squared length, so it stands for a real length of 0.00001.
constexpr float kZeroDirectionSqrLength = 1e-10f;
} // namespace

// Nothing is checked here: `state` must sit under an InFieldPlayerFSM whose Owner is already set.
Player& OwnerOf(const IState& state) { return *state.GetSuperMachine<InFieldPlayerFSM>()->Owner; }

IFSM& RootOf(const IState& state) { return *state.SuperMachine(); }

Ball* TheBall() { return Ball::Instance(); }

RPGMovement& SteeringOf(Player& player) { return *player.RPGMovement(); }

void SetTrigger(Player& player, std::string_view name) {
    if (engine::Animator* animator = player.Animator()) animator->SetTrigger(name);
}

void ResetTrigger(Player& player, std::string_view name) {
    if (engine::Animator* animator = player.Animator()) animator->ResetTrigger(name);
}

void SetBool(Player& player, std::string_view name, bool value) {
    if (engine::Animator* animator = player.Animator()) animator->SetBool(name, value);
}

void SetFloat(Player& player, std::string_view name, float value) {
    if (engine::Animator* animator = player.Animator()) animator->SetFloat(name, value);
}

// Each call moves the blend on by the same amount, so its pace depends on how often this is
// called, not on the time that has passed.
void DriveForwardFixedStep(Player& player, float value) {
    if (engine::Animator* animator = player.Animator())
        animator->SetFloat(anim::Forward, value, anim::ForwardDampTime, kFixedForwardStep);
}

// A frame of 0.02 s advances the blend by 0.002.
void DriveForwardFrameStep(Player& player, float value) {
    if (engine::Animator* animator = player.Animator())
        animator->SetFloat(anim::Forward, value, anim::ForwardDampTime,
                           kFrameForwardStepShare * engine::Time::deltaTime);
}

bool IsAnimatorLayerInState(const Player& player, int layer, std::string_view stateName) {
    const engine::Animator* animator = player.Animator();
    // A layer the controller lacks counts as reached too, so a state waiting on it is not held up:
    // with a layerCount of 1, asking for KickLayer gives true.
    if (!animator || layer >= animator->layerCount()) return true;
    return animator->CurrentStateName(layer) == stateName;
}

void Show(PlayerInfoWidget* widget) {
    if (widget) widget->Show();
}

void Hide(PlayerInfoWidget* widget) {
    if (widget) widget->Hide();
}

engine::Vec3 StickDirection() {
    // The result is not normalised: both axes at 1 give (-1, 0, 1), about 1.41 long.
    const engine::Vec3 direction{-engine::Input::GetAxisRaw(controls::Vertical), 0.0f,
                                 engine::Input::GetAxisRaw(controls::Horizontal)};
    return IsZeroDirection(direction) ? engine::Vector3::zero : direction;
}

bool IsZeroDirection(const engine::Vec3& direction) {
    return engine::Vector3::SqrMagnitude(direction) < kZeroDirectionSqrLength;
}

void ClearControllingPlayer(Player& player) {
    if (Team* team = player.Team(); team && team->ControllingPlayer == &player) team->ControllingPlayer = nullptr;
}

void ClearReceivingPlayer(Player& player) {
    if (Team* team = player.Team(); team && team->ReceivingPlayer == &player) team->ReceivingPlayer = nullptr;
}

bool HasLostTheBall(const Player& player) {
    const Ball* ball = TheBall();
    // A loose ball is not a lost one: without an owner this is false.
    return ball && ball->CurrentOwner && ball->CurrentOwner != &player;
}

void ReleaseBall(Player& player) {
    Ball* ball = TheBall();
    // A ball without an owner gets past this test, so its physics are freed in that case as well.
    if (!ball || HasLostTheBall(player)) return;
    ball->CurrentOwner = nullptr;
    if (ball->Rigidbody) ball->Rigidbody->SetIsKinematic(false);
}

} // namespace infield
