/*
 * Wraps the goal-kick sub-states with what holds for all of them: the keeper counts as last
 * toucher, his name widget shows, and an instruction to wait abandons the kick through the root
 * machine.
 */
#include "match/ai/goalkeeper/TakeGoalKickMainState.h"

#include "match/ai/goalkeeper/GoalKeeperStateSupport.h"
#include "match/ai/goalkeeper/WaitMainState.h"
#include "match/entities/Ball.h"
#include "match/entities/Player.h"

namespace goalkeeper {

void TakeGoalKickMainState::Enter() {
    BHState::Enter();
    Player& owner = OwnerOf(*this);
    // Without a ball the setup is skipped, but the subscription and the widget below still go
    // ahead, because Exit undoes both unconditionally.
    if (Ball* ball = TheBall()) {
        ball->OwnerWithLastTouch = &owner;
        AutomaticTakeGoalKick::HoldBallOnSpot(*ball);
    }
    owner.OnInstructedToWait.Add<&TakeGoalKickMainState::HandleInstructedToWait>(this);
    Show(owner.PlayerNameInfoWidget());
}

void TakeGoalKickMainState::Exit() {
    BHState::Exit();
    Player& owner = OwnerOf(*this);
    owner.OnInstructedToWait.Remove<&TakeGoalKickMainState::HandleInstructedToWait>(this);
    Hide(owner.PlayerNameInfoWidget());
}

void TakeGoalKickMainState::HandleInstructedToWait() { RootOf(*this).ChangeState<WaitMainState>(); }

} // namespace goalkeeper
