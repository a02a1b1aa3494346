/*
 * Runs a user's chase in one of two modes, chosen by _updateLogic. With the short pass button held
 * the player runs at the ball by himself; otherwise he follows the stick. Execute steers and tries
 * for the ball first and reads the button last, so a press or release changes the mode from the
 * next frame. TryToTakeBall ends the chase by going to the tackle or the control state.
 */
#include "match/ai/infield/chaseball/ManualChase.h"

#include "engine/input/Input.h"
#include "engine/scene/Transform.h"
#include "match/ai/infield/ControlBallMainState.h"
#include "match/ai/infield/InFieldStateSupport.h"
#include "match/ai/infield/TackleMainState.h"
#include "match/entities/Ball.h"
#include "match/entities/Player.h"
#include "match/entities/RPGMovement.h"

namespace infield {

namespace {
// A user chaser who reaches the ball with its holder this close goes in for the tackle.
constexpr float kTackleHolderDistance = 2.0f;
} // namespace

void ManualChase::Enter() {
    BState::Enter();
    Player& owner = OwnerOf(*this);
    Show(owner.PlayerControlInfoWidget());
    _updateLogic = false;
    AimAtBall();
    if (Ball* ball = TheBall()) ball->sonKullanici = &owner;
}

void ManualChase::Execute() {
    BState::Execute();
    Player& owner = OwnerOf(*this);
    RPGMovement& steering = SteeringOf(owner);

    if (_updateLogic) {
        // Once a state change is requested the rest of the frame is skipped; RunAtChosenPace could
        // otherwise switch steering back on after the chase has ended.
        if (TryToTakeBall()) return;
        AimAtBall();
    } else {
        const engine::Vec3 direction = StickDirection();
        // With the stick at rest the player stops and makes no attempt on the ball, even one
        // within reach.
        if (IsZeroDirection(direction)) {
            if (steering.Steer) steering.SetSteeringOff();
            if (steering.Track) steering.SetTrackingOff();
        } else {
            // He moves along his current facing while turning towards the stick, so a change of
            // direction becomes a curve and not a sidestep.
            steering.SetMoveDirection(owner.transform().forward());
            steering.SetRotateFaceDirection(direction);
            RunAtChosenPace();
            if (TryToTakeBall()) return;
        }
    }

    if (engine::Input::GetButton(controls::ShortPassPress)) {
        _updateLogic = true;
        RunAtChosenPace();
    } else if (engine::Input::GetButtonUp(controls::ShortPassPress)) {
        _updateLogic = false;
        // Stops the run at the ball at once; if the stick is held, RunAtChosenPace starts him
        // again next frame.
        steering.SetSteeringOff();
        steering.SetTrackingOff();
    }
}

void ManualChase::Exit() {
    BState::Exit();
    Player& owner = OwnerOf(*this);
    Hide(owner.PlayerControlInfoWidget());
    RPGMovement& steering = SteeringOf(owner);
    steering.SetSteeringOff();
    steering.SetTrackingOff();
    SetFloat(owner, anim::Forward, 0.0f);
}

bool ManualChase::TryToTakeBall() {
    Ball* ball = TheBall();
    if (!ball) return false;
    Player& owner = OwnerOf(*this);
    // A ball this player was himself waiting for counts as loose.
    Player* holder = ball->CurrentOwner != &owner ? ball->CurrentOwner : nullptr;

    if (holder && holder->IsBallAtHisFeet() && owner.IsBallTacklable()) {
        RootOf(*this).ChangeState<TackleMainState>();
        return true;
    }
    if (!owner.IsBallWithinControllableDistance()) return false;
    // A holder 1.5 away is tackled, while one at exactly 2.0 or farther has lost touch with the
    // ball, which is then taken like a loose one.
    if (holder && engine::Vector3::Distance(holder->Position(), owner.Position()) < kTackleHolderDistance)
        RootOf(*this).ChangeState<TackleMainState>();
    else
        RootOf(*this).ChangeState<ControlBallMainState>();
    return true;
}

void ManualChase::AimAtBall() {
    Ball* ball = TheBall();
    if (!ball) return;
    RPGMovement& steering = SteeringOf(OwnerOf(*this));
    SteeringTarget = ball->NormalizedPosition();
    steering.SetMoveTarget(SteeringTarget);
    steering.SetRotateFacePosition(SteeringTarget);
}

void ManualChase::RunAtChosenPace() {
    Player& owner = OwnerOf(*this);
    RPGMovement& steering = SteeringOf(owner);
    const bool sprinting = engine::Input::GetButton(controls::Sprint);
    // Sprinting changes the real speed here as well as the animation, unlike in AutomaticChase.
    steering.Speed = sprinting ? owner.ActualSprintSpeed : owner.ActualJogSpeed;
    if (!steering.Steer) steering.SetSteeringOn();
    if (!steering.Track) steering.SetTrackingOn();
    DriveForwardFrameStep(owner, sprinting ? owner.SprintAnimatorValue : anim::JogForward);
}

} // namespace infield
