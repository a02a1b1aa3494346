#include "match/ai/goalkeeper/gotohome/SteerToHome.h"

#include "engine/scene/Transform.h"
#include "match/ai/goalkeeper/GoalKeeperStateSupport.h"
#include "match/ai/goalkeeper/gotohome/WaitAtHome.h"
#include "match/entities/Player.h"
#include "match/entities/RPGMovement.h"

namespace goalkeeper {

void SteerToHome::Enter() {
    BState::Enter();
    AimAtHome();
    RPGMovement& steering = SteeringOf(OwnerOf(*this));
    steering.SetSteeringOn();
    steering.SetTrackingOn();
}

void SteerToHome::Execute() {
    BState::Execute();
    if (OwnerOf(*this).IsAtTarget(SteeringTarget)) Machine()->ChangeState<WaitAtHome>();
}

// The team slides the home position with play, so the walk is re-aimed on every decision tick.
void SteerToHome::ManualExecute() {
    BState::ManualExecute();
    AimAtHome();
}

void SteerToHome::AimAtHome() {
    Player& owner = OwnerOf(*this);
    // A keeper without a home (not placed by a team) stays where he is.
    SteeringTarget = owner.HomePosition() ? Flat(owner.HomePosition()->position()) : owner.Position();
    RPGMovement& steering = SteeringOf(owner);
    steering.SetMoveTarget(SteeringTarget);
    steering.SetRotateFacePosition(SteeringTarget);
}

} // namespace goalkeeper
