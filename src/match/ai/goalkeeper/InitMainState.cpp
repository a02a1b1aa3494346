/*
 * Prepares the keeper for the match: idle animation, hidden info widgets and the player's own
 * Init. It then does nothing until the instruction to wait moves the root machine to
 * WaitMainState.
 */
#include "match/ai/goalkeeper/InitMainState.h"

#include "match/ai/goalkeeper/GoalKeeperStateSupport.h"
#include "match/ai/goalkeeper/WaitMainState.h"
#include "match/entities/Player.h"

namespace goalkeeper {

void InitMainState::Enter() {
    BState::Enter();
    Player& owner = OwnerOf(*this);
    SetTrigger(owner, anim::Idle);
    // Nobody is selected or named until play starts.
    Hide(owner.PlayerControlInfoWidget());
    Hide(owner.PlayerDirectionInfoWidget());
    Hide(owner.PlayerHealthInfoWidget());
    Hide(owner.PlayerNameInfoWidget());
    owner.Init();
    // Hooked up after Init, so this handler cannot move the keeper on before his set-up has run.
    owner.OnInstructedToWait.Add<&InitMainState::HandleInstructedToWait>(this);
}

void InitMainState::Exit() {
    BState::Exit();
    Player& owner = OwnerOf(*this);
    owner.OnInstructedToWait.Remove<&InitMainState::HandleInstructedToWait>(this);
    ResetTrigger(owner, anim::Idle);
}

void InitMainState::HandleInstructedToWait() { RootOf(*this).ChangeState<WaitMainState>(); }

} // namespace goalkeeper
