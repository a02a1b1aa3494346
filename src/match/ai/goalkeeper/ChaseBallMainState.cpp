#include "match/ai/goalkeeper/ChaseBallMainState.h"

#include "match/ai/goalkeeper/GoToHomeMainState.h"
#include "match/ai/goalkeeper/GoalKeeperStateSupport.h"
#include "match/ai/goalkeeper/WaitMainState.h"
#include "match/entities/Player.h"

namespace goalkeeper {

void ChaseBallMainState::Enter() {
    BHState::Enter();
    Player& owner = OwnerOf(*this);
    owner.OnInstructedToGoToHome.Add<&ChaseBallMainState::HandleInstructedToGoToHome>(this);
    owner.OnInstructedToWait.Add<&ChaseBallMainState::HandleInstructedToWait>(this);
}

void ChaseBallMainState::Exit() {
    BHState::Exit();
    Player& owner = OwnerOf(*this);
    owner.OnInstructedToGoToHome.Remove<&ChaseBallMainState::HandleInstructedToGoToHome>(this);
    owner.OnInstructedToWait.Remove<&ChaseBallMainState::HandleInstructedToWait>(this);
}

void ChaseBallMainState::HandleInstructedToGoToHome() {
    // A keeper picking the ball up hears his team's call home as the answer to his having the ball
    // (it sends everybody back for his throw): he finishes the pick-up and idles with the ball.
    if (OwnerOf(*this).HasBall) return;
    RootOf(*this).ChangeState<GoToHomeMainState>();
}

void ChaseBallMainState::HandleInstructedToWait() { RootOf(*this).ChangeState<WaitMainState>(); }

} // namespace goalkeeper
