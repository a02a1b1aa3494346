/*
 * Stops the keeper's steering and puts him in the idle animation, while the sub-states decide what
 * follows. An instruction to wait, heard only between Enter and Exit, takes the root machine to
 * WaitMainState.
 */
#include "match/ai/goalkeeper/IdleMainState.h"

#include "match/ai/goalkeeper/GoalKeeperStateSupport.h"
#include "match/ai/goalkeeper/WaitMainState.h"
#include "match/entities/Player.h"
#include "match/entities/RPGMovement.h"

namespace goalkeeper {

void IdleMainState::Enter() {
    BHState::Enter();
    Player& owner = OwnerOf(*this);
    owner.OnInstructedToWait.Add<&IdleMainState::HandleInstructedToWait>(this);
    // Set before the trigger, so the animator already knows about the ball when it acts on Idle.
    SetBool(owner, anim::HasBall, owner.HasBall);
    SetTrigger(owner, anim::Idle);
    SteeringOf(owner).Steer = false;
}

void IdleMainState::Exit() {
    BHState::Exit();
    Player& owner = OwnerOf(*this);
    owner.OnInstructedToWait.Remove<&IdleMainState::HandleInstructedToWait>(this);
    ResetTrigger(owner, anim::Idle);
}

void IdleMainState::HandleInstructedToWait() { RootOf(*this).ChangeState<WaitMainState>(); }

} // namespace goalkeeper
