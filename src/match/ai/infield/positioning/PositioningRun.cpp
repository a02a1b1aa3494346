/*
 * Steers the player to SteeringTarget at SteeringSpeed and calls ChangeToHold once he is there.
 * Enter and ManualExecute copy both fields into the steering through Aim, while Execute tests for
 * arrival and drives the movement.
 */
#include "match/ai/infield/positioning/PositioningRun.h"

#include "match/ai/infield/InFieldStateSupport.h"
#include "match/entities/Player.h"
#include "match/entities/RPGMovement.h"

namespace infield {

void PositioningRun::Enter() {
    BState::Enter();
    Player& owner = OwnerOf(*this);
    Aim();
    RPGMovement& steering = SteeringOf(owner);
    steering.SetSteeringOn();
    steering.SetTrackingOn();
    SetTrigger(owner, anim::Move);
}

void PositioningRun::Execute() {
    BState::Execute();
    Player& owner = OwnerOf(*this);
    // This reads the field itself, so a moved target counts here at once, even before the next
    // decision tick has passed it to the steering.
    if (owner.IsAtTarget(SteeringTarget)) {
        ChangeToHold();
        return;
    }
    DriveForwardFixedStep(owner, IsSprinting ? owner.SprintAnimatorValue : anim::JogForward);
}

// The steering keeps the direction it was given, so the run is re-aimed on every decision tick.
void PositioningRun::ManualExecute() {
    BState::ManualExecute();
    Aim();
}

void PositioningRun::Exit() {
    BState::Exit();
    Player& owner = OwnerOf(*this);
    RPGMovement& steering = SteeringOf(owner);
    // Undoes what Enter turned on, so the state that follows has to ask for steering or tracking
    // itself, as PositioningHold does with tracking.
    steering.SetSteeringOff();
    steering.SetTrackingOff();
    SetFloat(owner, anim::Forward, 0.0f);
    ResetTrigger(owner, anim::Move);
}

void PositioningRun::Aim() {
    RPGMovement& steering = SteeringOf(OwnerOf(*this));
    steering.SetMoveTarget(SteeringTarget);
    steering.SetRotateFacePosition(SteeringTarget);
    steering.Speed = SteeringSpeed;
}

} // namespace infield
