/*
 * Lets a keeper who holds the ball release it through a nested machine of kick states. While it is
 * active, two team instructions can cut it short and send the root machine home or to waiting.
 * Enter and Exit mirror each other, so subscriptions and the name widget last exactly as long as
 * the state.
 */
#include "match/ai/goalkeeper/PutBallBackIntoPlayMainState.h"

#include "engine/prefs/PlayerPrefs.h"
#include "match/ai/goalkeeper/GoToHomeMainState.h"
#include "match/ai/goalkeeper/GoalKeeperStateSupport.h"
#include "match/ai/goalkeeper/WaitMainState.h"
#include "match/entities/Ball.h"
#include "match/entities/Player.h"

namespace goalkeeper {

void PutBallBackIntoPlayMainState::Enter() {
    BHState::Enter();
    Player& owner = OwnerOf(*this);
    owner.OnInstructedToGoToHome.Add<&PutBallBackIntoPlayMainState::HandleInstructedToGoToHome>(this);
    owner.OnInstructedToWait.Add<&PutBallBackIntoPlayMainState::HandleInstructedToWait>(this);
    Show(owner.PlayerNameInfoWidget());
    if (Ball* ball = TheBall()) ball->hiziAzalt();
}

void PutBallBackIntoPlayMainState::Execute() {
    BHState::Execute();
    // Written on update rather than in Enter, so a visit that ends before its first Execute leaves
    // the preference alone. Repeats store the same 1.
    engine::PlayerPrefs::SetInt(PutBallBackPreference, 1);
}

void PutBallBackIntoPlayMainState::Exit() {
    BHState::Exit();
    Player& owner = OwnerOf(*this);
    owner.OnInstructedToGoToHome.Remove<&PutBallBackIntoPlayMainState::HandleInstructedToGoToHome>(this);
    owner.OnInstructedToWait.Remove<&PutBallBackIntoPlayMainState::HandleInstructedToWait>(this);
    Hide(owner.PlayerNameInfoWidget());
}

void PutBallBackIntoPlayMainState::HandleInstructedToGoToHome() { RootOf(*this).ChangeState<GoToHomeMainState>(); }

void PutBallBackIntoPlayMainState::HandleInstructedToWait() { RootOf(*this).ChangeState<WaitMainState>(); }

} // namespace goalkeeper
