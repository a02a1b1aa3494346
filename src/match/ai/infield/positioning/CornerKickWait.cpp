#include "match/ai/infield/positioning/CornerKickWait.h"

#include "engine/core/Random.h"
#include "engine/time/Time.h"
#include "match/ai/infield/InFieldStateSupport.h"
#include "match/entities/Ball.h"
#include "match/entities/Player.h"
#include "match/entities/RPGMovement.h"

namespace infield {

void CornerKickWait::Enter() {
    BState::Enter();
    Player& owner = OwnerOf(*this);
    _waitTime = engine::Random::Range(MinWaitTime, MaxWaitTime);
    SetTrigger(owner, anim::Idle);
    RPGMovement& steering = SteeringOf(owner);
    steering.SetSteeringOff();
    // Turning on as well, so that a player who waits straight away also turns to the ball.
    steering.SetTrackingOn();
    if (const Ball* ball = TheBall()) steering.SetRotateFacePosition(ball->Position());
}

void CornerKickWait::Execute() {
    BState::Execute();
    _waitTime -= engine::Time::deltaTime;
    if (_waitTime <= 0.0f) ChangeToChoose();
}

void CornerKickWait::Exit() {
    BState::Exit();
    ResetTrigger(OwnerOf(*this), anim::Idle);
}

} // namespace infield
