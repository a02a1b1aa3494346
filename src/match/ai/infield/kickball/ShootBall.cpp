/*
 * Triggers the shot animation and takes the stored shot when OnInstructedToInteractWithBall is
 * raised. The handler then moves to RecoverFromKick whether or not a shot was taken, so a lost
 * ball does not leave the player stuck here.
 */
#include "match/ai/infield/kickball/ShootBall.h"

#include "match/ai/infield/InFieldStateSupport.h"
#include "match/ai/infield/kickball/RecoverFromKick.h"
#include "match/entities/Player.h"

namespace infield {

void ShootBall::Enter() {
    BState::Enter();
    Player& owner = OwnerOf(*this);
    owner.OnInstructedToInteractWithBall.Add<&ShootBall::HandleInstructedToInteractWithBall>(this);
    SetBool(owner, anim::IsShortPass, true);
    SetTrigger(owner, anim::ShootBall);
}

void ShootBall::Exit() {
    BState::Exit();
    Player& owner = OwnerOf(*this);
    // PassBall listens to the same event, so without this removal a later pass would also reach
    // the shot's handler.
    owner.OnInstructedToInteractWithBall.Remove<&ShootBall::HandleInstructedToInteractWithBall>(this);
    ResetTrigger(owner, anim::ShootBall);
}

void ShootBall::HandleInstructedToInteractWithBall() {
    Player& owner = OwnerOf(*this);
    // A ball somebody took off the shooter during the swing stays with him.
    if (owner.Shot && !HasLostTheBall(owner)) owner.MakeShot(*owner.Shot);
    Machine()->ChangeState<RecoverFromKick>();
}

} // namespace infield
