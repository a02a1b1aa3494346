/*
 * Keeps the keeper on his home spot, turning to follow the ball without walking. Execute refreshes
 * the facing point, while the decision tick checks whether home has moved and hands back to
 * SteerToHome, which returns here on arrival.
 */
#include "match/ai/goalkeeper/gotohome/WaitAtHome.h"

#include "engine/scene/Transform.h"
#include "match/ai/goalkeeper/GoalKeeperStateSupport.h"
#include "match/ai/goalkeeper/gotohome/SteerToHome.h"
#include "match/entities/Ball.h"
#include "match/entities/Player.h"
#include "match/entities/RPGMovement.h"

namespace goalkeeper {

void WaitAtHome::Enter() {
    BState::Enter();
    RPGMovement& steering = SteeringOf(OwnerOf(*this));
    steering.SetSteeringOff();
    steering.SetTrackingOn();
}

void WaitAtHome::Execute() {
    BState::Execute();
    if (Ball* ball = TheBall()) SteeringOf(OwnerOf(*this)).SetRotateFacePosition(ball->NormalizedPosition());
}

void WaitAtHome::ManualExecute() {
    BState::ManualExecute();
    const Player& owner = OwnerOf(*this);
    const engine::Transform* home = owner.HomePosition();
    // A keeper with no home stays put.
    if (home && !owner.IsAtTarget(Flat(home->position()))) Machine()->ChangeState<SteerToHome>();
}

} // namespace goalkeeper
