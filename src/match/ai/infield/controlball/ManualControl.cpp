/*
 * Turns the user's stick and keys into dribbling and kicks. Each frame Execute checks the kick
 * keys first and dribbles only if none was pressed. A kick that is found is stored on the player
 * as KickDecision with its Pass or Shot, and then Kick moves the root machine to
 * KickBallMainState. Enter and Exit show and hide the player's widgets, and Exit also stops the
 * steering.
 */
#include "match/ai/infield/controlball/ManualControl.h"

#include "common/KickDecisions.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "match/ai/infield/InFieldStateSupport.h"
#include "match/ai/infield/KickBallMainState.h"
#include "match/entities/Ball.h"
#include "match/entities/Goal.h"
#include "match/entities/Player.h"
#include "match/entities/PlayerInfoWidget.h"
#include "match/entities/RPGMovement.h"

namespace infield {

namespace {
// The user may shoot from no farther out than this.
constexpr float kMaxShootingDistance = 60.0f;

// Gives the transform to turn: the widget's root if it has one, else the widget itself, or null
// when the player has no widget.
engine::Transform* ArrowOf(Player& player) {
    PlayerInfoWidget* widget = player.PlayerDirectionInfoWidget();
    if (!widget) return nullptr;
    return widget->Root() ? &widget->Root()->transform() : &widget->transform();
}
} // namespace

void ManualControl::Enter() {
    BState::Enter();
    Player& owner = OwnerOf(*this);
    Show(owner.PlayerControlInfoWidget());
    SetTrigger(owner, anim::Move);
    if (Ball* ball = TheBall()) ball->sonKullanici = &owner;
}

void ManualControl::Execute() {
    BState::Execute();
    const engine::Vec3 stick = StickDirection();
    // Leaving here keeps Dribble from switching the steering back on after Kick has asked for
    // another state.
    if (HandleKickKeys(stick)) return;
    Dribble(stick);
}

void ManualControl::Exit() {
    BState::Exit();
    Player& owner = OwnerOf(*this);
    Hide(owner.PlayerDirectionInfoWidget());
    Hide(owner.PlayerControlInfoWidget());
    RPGMovement& steering = SteeringOf(owner);
    steering.SetSteeringOff();
    steering.SetTrackingOff();
}

// Handles at most one key a frame, in the order N, X, M: with N and X pressed together only the
// long pass is tried, even if it finds no receiver.
bool ManualControl::HandleKickKeys(const engine::Vec3& stick) {
    Player& owner = OwnerOf(*this);
    // With the stick released a pass goes the way the player faces.
    const engine::Vec3 direction = IsZeroDirection(stick) ? owner.transform().forward() : stick;

    if (engine::Input::GetKeyDown(engine::KeyCode::N)) {
        if (owner.CanLongPassInDirection(direction, _pass)) {
            owner.KickDecision = KickDecisions::Pass;
            owner.Pass = _pass;
            Kick();
        }
        return true;
    }
    if (engine::Input::GetKeyDown(engine::KeyCode::X)) {
        if (owner.CanShortPassInDirection(direction, _pass)) {
            owner.KickDecision = KickDecisions::Pass;
            owner.Pass = _pass;
            Kick();
        }
        return true;
    }
    if (engine::Input::GetKeyDown(engine::KeyCode::M)) {
        const bool found = owner.CanScore(_shot, false, true);
        // A shot that was found is still refused beyond 60 metres, and the key press is used up
        // all the same.
        if (found && owner.OppGoal() &&
            Player::IsPositionWithinDistance(owner.OppGoal()->Position(), owner.Position(), kMaxShootingDistance)) {
            owner.KickDecision = KickDecisions::Shot;
            owner.Shot = _shot;
            Kick();
        }
        return true;
    }
    return false;
}

void ManualControl::Dribble(const engine::Vec3& stick) {
    Player& owner = OwnerOf(*this);
    RPGMovement& steering = SteeringOf(owner);
    // With the stick released the player stops both moving and turning. The flags are tested first
    // so that steering is switched off once, not on every idle frame.
    if (IsZeroDirection(stick)) {
        Hide(owner.PlayerDirectionInfoWidget());
        if (steering.Steer) steering.SetSteeringOff();
        if (steering.Track) steering.SetTrackingOff();
        return;
    }

    Show(owner.PlayerDirectionInfoWidget());
    // He moves the way he faces while the facing turns towards the stick, so a change of direction
    // becomes a curve and not a sidestep.
    steering.SetMoveDirection(owner.transform().forward());
    steering.SetRotateFaceDirection(stick);
    // The frame time serves as the blend factor, so the arrow trails the stick: a frame of 0.02
    // seconds closes 2 percent of the remaining angle.
    if (engine::Transform* arrow = ArrowOf(owner))
        arrow->SetRotation(engine::Quaternion::Slerp(arrow->rotation(),
                                                     engine::Quaternion::LookRotation(stick, engine::Vector3::up),
                                                     engine::Time::deltaTime));
    const bool sprinting = engine::Input::GetButton(controls::Sprint);
    steering.Speed = sprinting ? owner.ActualSprintSpeed : owner.ActualJogSpeed;
    if (!steering.Steer) steering.SetSteeringOn();
    if (!steering.Track) steering.SetTrackingOn();
    DriveForwardFrameStep(owner, sprinting ? owner.SprintAnimatorValue : anim::JogForward);
}

void ManualControl::Kick() { RootOf(*this).ChangeState<KickBallMainState>(); }

} // namespace infield
