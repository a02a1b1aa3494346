#include "match/ai/infield/gotohome/SteerToHome.h"

#include "engine/scene/Transform.h"
#include "match/ai/infield/InFieldStateSupport.h"
#include "match/ai/infield/gotohome/WaitAtHome.h"
#include "match/entities/Player.h"
#include "match/entities/RPGMovement.h"

namespace infield {

void SteerToHome::Enter() {
    BState::Enter();
    Player& owner = OwnerOf(*this);
    SetTrigger(owner, anim::Move);
    AimAtHome();
    RPGMovement& steering = SteeringOf(owner);
    steering.SetSteeringOn();
    steering.SetTrackingOn();
}

void SteerToHome::Execute() {
    BState::Execute();
    Player& owner = OwnerOf(*this);
    if (owner.IsAtTarget(SteeringTarget)) Machine()->ChangeState<WaitAtHome>();
    DriveForwardFixedStep(owner, anim::JogForward);
}

// The team slides the home position with the ball, so the walk is re-aimed on every decision tick.
void SteerToHome::ManualExecute() {
    BState::ManualExecute();
    AimAtHome();
}

void SteerToHome::Exit() {
    BState::Exit();
    Player& owner = OwnerOf(*this);
    SetFloat(owner, anim::Forward, 0.0f);
    ResetTrigger(owner, anim::Move);
}

void SteerToHome::AimAtHome() {
    Player& owner = OwnerOf(*this);
    // A player without a home (not yet placed by a team) stays where he is.
    SteeringTarget = owner.HomePosition() ? owner.HomePosition()->position() : owner.Position();
    RPGMovement& steering = SteeringOf(owner);
    steering.SetMoveTarget(SteeringTarget);
    steering.SetRotateFacePosition(SteeringTarget);
}

} // namespace infield
