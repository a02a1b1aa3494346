/*
 * Keeps the receiver idle and turns him to the ball's current position on each Execute. It makes
 * no change of state itself, so the wait has to be ended from outside.
 */
#include "match/ai/infield/receiveball/WaitForBallAtReceiveTarget.h"

#include "match/ai/infield/InFieldStateSupport.h"
#include "match/entities/Ball.h"
#include "match/entities/Player.h"
#include "match/entities/RPGMovement.h"

namespace infield {

void WaitForBallAtReceiveTarget::Enter() {
    BState::Enter();
    Player& owner = OwnerOf(*this);
    SteeringOf(owner).SetTrackingOn();
    SetTrigger(owner, anim::Idle);
}

void WaitForBallAtReceiveTarget::Execute() {
    BState::Execute();
    if (Ball* ball = TheBall()) SteeringOf(OwnerOf(*this)).SetRotateFacePosition(ball->NormalizedPosition());
}

void WaitForBallAtReceiveTarget::Exit() {
    BState::Exit();
    Player& owner = OwnerOf(*this);
    SteeringOf(owner).SetTrackingOff();
    ResetTrigger(owner, anim::Idle);
}

} // namespace infield
