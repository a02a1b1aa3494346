/*
 * Starts the pass animation on entry, with the long or short flag taken from the stored pass, and
 * kicks when the player raises OnInstructedToInteractWithBall. The handler kicks if there is still
 * a pass and the ball is not lost, and moves to RecoverFromKick either way. Exit takes back the
 * subscription, the flags and the trigger.
 */
#include "match/ai/infield/kickball/PassBall.h"

#include "common/PassTypesEnum.h"
#include "match/ai/infield/InFieldStateSupport.h"
#include "match/ai/infield/kickball/RecoverFromKick.h"
#include "match/entities/Player.h"

namespace infield {

void PassBall::Enter() {
    BState::Enter();
    Player& owner = OwnerOf(*this);
    owner.OnInstructedToInteractWithBall.Add<&PassBall::HandleInstructedToInteractWithBall>(this);
    // Without a stored pass both flags are false, but the animation is still triggered, and its
    // event still leads on to the recovery.
    const PassTypesEnum type = owner.Pass ? owner.Pass->PassType : PassTypesEnum::None;
    SetBool(owner, anim::IsLongPass, type == PassTypesEnum::Long);
    SetBool(owner, anim::IsShortPass, type == PassTypesEnum::Short);
    SetTrigger(owner, anim::PassBall);
}

void PassBall::Exit() {
    BState::Exit();
    Player& owner = OwnerOf(*this);
    owner.OnInstructedToInteractWithBall.Remove<&PassBall::HandleInstructedToInteractWithBall>(this);
    SetBool(owner, anim::IsLongPass, false);
    SetBool(owner, anim::IsShortPass, false);
    ResetTrigger(owner, anim::PassBall);
}

void PassBall::HandleInstructedToInteractWithBall() {
    Player& owner = OwnerOf(*this);
    // A ball somebody took off the kicker during the swing stays with him.
    if (owner.Pass && !HasLostTheBall(owner)) {
        owner.SetPrevPassReceiver(owner.Pass->Receiver);
        owner.MakePass(*owner.Pass);
    }
    Machine()->ChangeState<RecoverFromKick>();
}

} // namespace infield
