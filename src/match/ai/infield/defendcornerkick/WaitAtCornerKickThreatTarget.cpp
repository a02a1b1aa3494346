/*
 * Holds a marker beside his attacker, facing where the ball was on entry, and sends him back to
 * PickOutCornerKickThreat once he is out of place or has no Threat.
 */
#include "match/ai/infield/defendcornerkick/WaitAtCornerKickThreatTarget.h"

#include "fsm/IFSM.h"
#include "match/ai/infield/InFieldStateSupport.h"
#include "match/ai/infield/defendcornerkick/PickOutCornerKickThreat.h"
#include "match/entities/Ball.h"
#include "match/entities/Player.h"
#include "match/entities/RPGMovement.h"

namespace infield {

void WaitAtCornerKickThreatTarget::Enter() {
    BState::Enter();
    Player& owner = OwnerOf(*this);
    SetTrigger(owner, anim::Idle);
    RPGMovement& steering = SteeringOf(owner);
    if (const Ball* ball = TheBall()) steering.SetRotateFacePosition(ball->NormalizedPosition());
    // Moving is off but turning stays on, so he can still come round to face the ball.
    steering.SetSteeringOff();
    steering.SetTrackingOn();
}

void WaitAtCornerKickThreatTarget::ManualExecute() {
    BState::ManualExecute();
    const Player& owner = OwnerOf(*this);
    // Measured with the fixed HoldGap, not a random one, so the test shifts only when a player or
    // the goal does.
    if (!Threat || !owner.IsAtTarget(PickOutCornerKickThreat::MarkingPosition(owner, *Threat, HoldGap)))
        Machine()->ChangeState<PickOutCornerKickThreat>();
}

void WaitAtCornerKickThreatTarget::Exit() {
    BState::Exit();
    ResetTrigger(OwnerOf(*this), anim::Idle);
}

} // namespace infield
