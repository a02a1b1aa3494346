/*
 * Surrounds the kick's sub-states with what must hold while they run: the ball is trapped, the
 * player is the team's controlling player and an order to wait is heard. Exit takes back the
 * record and the listener.
 */
#include "match/ai/infield/KickBallMainState.h"

#include "match/ai/infield/InFieldStateSupport.h"
#include "match/ai/infield/WaitMainState.h"
#include "match/entities/Ball.h"
#include "match/entities/Player.h"
#include "match/entities/Team.h"

namespace infield {

void KickBallMainState::Enter() {
    Player& owner = OwnerOf(*this);
    if (Ball* ball = TheBall()) ball->Trap();
    owner.OnInstructedToWait.Add<&KickBallMainState::HandleInstructedToWait>(this);
    // The kicker still counts as the one on the ball until the kick is over.
    if (Team* team = owner.Team()) team->ControllingPlayer = &owner;
    SetTrigger(owner, anim::Idle);
    BHState::Enter();
}

void KickBallMainState::Exit() {
    BHState::Exit();
    Player& owner = OwnerOf(*this);
    owner.OnInstructedToWait.Remove<&KickBallMainState::HandleInstructedToWait>(this);
    ClearControllingPlayer(owner);
    // A trigger that no transition has used yet could otherwise fire after the kick is over.
    ResetTrigger(owner, anim::Idle);
    ResetTrigger(owner, anim::PassBall);
}

void KickBallMainState::HandleInstructedToWait() { Machine()->ChangeState<WaitMainState>(); }

} // namespace infield
