/*
 * Parks the keeper during a stoppage and leaves only when the team tells him to. Enter stops his
 * movement and subscribes to three instructions, and each handler moves the root machine to the
 * matching main state. There is no Execute, so nothing here polls the ball or a timer.
 */
#include "match/ai/goalkeeper/WaitMainState.h"

#include "match/ai/goalkeeper/GoToHomeMainState.h"
#include "match/ai/goalkeeper/GoalKeeperStateSupport.h"
#include "match/ai/goalkeeper/ProtectGoalMainState.h"
#include "match/ai/goalkeeper/TakeGoalKickMainState.h"
#include "match/entities/Player.h"
#include "match/entities/RPGMovement.h"

namespace goalkeeper {

void WaitMainState::Enter() {
    BState::Enter();
    Player& owner = OwnerOf(*this);
    SetTrigger(owner, anim::Idle);
    RPGMovement& steering = SteeringOf(owner);
    // Exit does not switch these back on, so a following state that needs the keeper to walk or
    // turn has to do so itself, as SteerToHome::Enter does.
    steering.SetSteeringOff();
    steering.SetTrackingOff();
    owner.OnInstructedToDefendCornerKick.Add<&WaitMainState::HandleInstructedToDefendCornerKick>(this);
    owner.OnInstructedToGoToHome.Add<&WaitMainState::HandleInstructedToGoToHome>(this);
    owner.OnInstructedToTakeGoalKick.Add<&WaitMainState::HandleInstructedToTakeGoalKick>(this);
}

void WaitMainState::Exit() {
    BState::Exit();
    Player& owner = OwnerOf(*this);
    // Clears an Idle request the animator has not used yet, which could otherwise pull the keeper
    // back to idling during the next state.
    ResetTrigger(owner, anim::Idle);
    owner.OnInstructedToDefendCornerKick.Remove<&WaitMainState::HandleInstructedToDefendCornerKick>(this);
    owner.OnInstructedToGoToHome.Remove<&WaitMainState::HandleInstructedToGoToHome>(this);
    owner.OnInstructedToTakeGoalKick.Remove<&WaitMainState::HandleInstructedToTakeGoalKick>(this);
}

// A corner against: straight onto the line between ball and goal.
void WaitMainState::HandleInstructedToDefendCornerKick() { RootOf(*this).ChangeState<ProtectGoalMainState>(); }

void WaitMainState::HandleInstructedToGoToHome() { RootOf(*this).ChangeState<GoToHomeMainState>(); }

void WaitMainState::HandleInstructedToTakeGoalKick() { RootOf(*this).ChangeState<TakeGoalKickMainState>(); }

} // namespace goalkeeper
