/*
 * Turns the player towards the stored shot or pass target, with the ball held in front of him, and
 * goes on to CheckKickType once he faces it within the tolerance. Enter fixes the target for the
 * whole turn; Execute watches for a lost ball, the time limit and the facing, in that order; Exit
 * restores the speed and lets the ball go. The step to the kick goes through Machine(), while
 * giving up the kick goes through the root machine.
 */
#include "match/ai/infield/kickball/RotateToFaceTarget.h"

#include "common/KickDecisions.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "match/ai/infield/ControlBallMainState.h"
#include "match/ai/infield/GoToHomeMainState.h"
#include "match/ai/infield/InFieldStateSupport.h"
#include "match/ai/infield/TackledMainState.h"
#include "match/ai/infield/kickball/CheckKickType.h"
#include "match/entities/Ball.h"
#include "match/entities/Player.h"
#include "match/entities/RPGMovement.h"

namespace infield {

namespace {
constexpr float kTurnTimeLimit = 1.5f;
// A target this close to straight ahead needs no more turning.
constexpr float kFacingToleranceDegrees = 15.0f;
// The player slows a little while he turns.
constexpr float kTurningSpeedShare = 0.95f;
} // namespace

void RotateToFaceTarget::Enter() {
    BState::Enter();
    Player& owner = OwnerOf(*this);
    waitTime = kTurnTimeLimit;
    // Any decision other than Pass is aimed as a shot. If the shot or pass is missing, the
    // player's own position stands in as the target.
    if (owner.KickDecision != KickDecisions::Pass)
        _kickTarget = owner.Shot ? owner.Shot->ToPosition : owner.Position();
    else
        _kickTarget = owner.Pass ? owner.Pass->ToPosition : owner.Position();

    // A player who already faces the target skips the slowdown, the tackle subscription and the
    // hold on the ball.
    if (owner.IsInfrontOfPlayer(_kickTarget, kFacingToleranceDegrees)) {
        Machine()->ChangeState<CheckKickType>();
        return;
    }
    RPGMovement& steering = SteeringOf(owner);
    steering.Speed *= kTurningSpeedShare;
    owner.OnTackled.Add<&RotateToFaceTarget::HandleTackled>(this);
    if (Ball* ball = TheBall()) {
        ball->CurrentOwner = &owner;
        if (ball->Rigidbody) ball->Rigidbody->SetIsKinematic(true);
    }
    steering.SetRotateFacePosition(_kickTarget);
    steering.SetTrackingOn();
}

void RotateToFaceTarget::Execute() {
    BState::Execute();
    Player& owner = OwnerOf(*this);
    // The ball was taken off the kicker while he turned: there is nothing left to kick.
    if (HasLostTheBall(owner)) {
        RootOf(*this).ChangeState<GoToHomeMainState>();
        return;
    }
    waitTime -= engine::Time::deltaTime;
    if (waitTime <= 0.0f) {
        RootOf(*this).ChangeState<ControlBallMainState>();
        return; // the kick is off: nothing more of it this frame
    }
    owner.PlaceBallInfronOfMe();
    if (owner.IsInfrontOfPlayer(_kickTarget, kFacingToleranceDegrees)) Machine()->ChangeState<CheckKickType>();
}

void RotateToFaceTarget::Exit() {
    BState::Exit();
    Player& owner = OwnerOf(*this);
    RPGMovement& steering = SteeringOf(owner);
    // Assigned outright, whatever the speed was on entry, so the cut made in Enter does not build
    // up over repeated turns.
    steering.Speed = owner.ActualSprintSpeed;
    owner.OnTackled.Remove<&RotateToFaceTarget::HandleTackled>(this);
    ReleaseBall(owner);
    steering.SetTrackingOff();
}

void RotateToFaceTarget::HandleTackled() { RootOf(*this).ChangeState<TackledMainState>(); }

} // namespace infield
