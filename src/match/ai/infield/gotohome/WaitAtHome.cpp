#include "match/ai/infield/gotohome/WaitAtHome.h"

#include "engine/core/Random.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "match/ai/infield/InFieldStateSupport.h"
#include "match/ai/infield/gotohome/SteerToHome.h"
#include "match/entities/Ball.h"
#include "match/entities/Player.h"
#include "match/entities/RPGMovement.h"

namespace infield {

namespace {
bool IsAtHome(const Player& owner) {
    return !owner.HomePosition() || owner.IsAtTarget(owner.HomePosition()->position());
}
} // namespace

void WaitAtHome::Enter() {
    BState::Enter();
    Player& owner = OwnerOf(*this);
    // Slower players react later to a home position that has moved.
    _randomWaitTime = engine::Random::value() * owner.Speed();
    // A decision tick may come before this state's first frame: judge from where the player stands
    // now, not from the last visit.
    _isAtTarget = IsAtHome(owner);
    SetTrigger(owner, anim::Idle);
    RPGMovement& steering = SteeringOf(owner);
    steering.SetSteeringOff();
    steering.SetTrackingOn();
}

void WaitAtHome::Execute() {
    BState::Execute();
    Player& owner = OwnerOf(*this);
    _isAtTarget = IsAtHome(owner);
    if (!_isAtTarget && _randomWaitTime > 0.0f) _randomWaitTime -= engine::Time::deltaTime;
    if (Ball* ball = TheBall()) SteeringOf(owner).SetRotateFacePosition(ball->NormalizedPosition());
}

void WaitAtHome::ManualExecute() {
    BState::ManualExecute();
    if (!_isAtTarget && _randomWaitTime <= 0.0f) Machine()->ChangeState<SteerToHome>();
}

void WaitAtHome::Exit() {
    BState::Exit();
    ResetTrigger(OwnerOf(*this), anim::Idle);
}

} // namespace infield
