/*
 * Stops the steering and keeps the player turned to the ball, while ManualExecute checks that he
 * still stands on SteeringTarget and calls ChangeToRun when he does not.
 */
#include "match/ai/infield/positioning/PositioningHold.h"

#include "match/ai/infield/InFieldStateSupport.h"
#include "match/entities/Ball.h"
#include "match/entities/Player.h"
#include "match/entities/RPGMovement.h"

namespace infield {

void PositioningHold::Enter() {
    BState::Enter();
    Player& owner = OwnerOf(*this);
    RPGMovement& steering = SteeringOf(owner);
    steering.SetSteeringOff();
    steering.SetTrackingOn();
    SetTrigger(owner, anim::Idle);
}

void PositioningHold::Execute() {
    BState::Execute();
    // Only the facing follows the ball, as the steering is off. With no ball he keeps the facing
    // position given last.
    if (const Ball* ball = TheBall()) SteeringOf(OwnerOf(*this)).SetRotateFacePosition(ball->NormalizedPosition());
}

void PositioningHold::ManualExecute() {
    BState::ManualExecute();
    if (!OwnerOf(*this).IsAtTarget(SteeringTarget)) ChangeToRun();
}

void PositioningHold::Exit() {
    BState::Exit();
    ResetTrigger(OwnerOf(*this), anim::Idle);
}

} // namespace infield
