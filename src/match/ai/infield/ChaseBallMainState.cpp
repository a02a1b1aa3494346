/*
 * Keeps a player running at the ball until he is told to wait or is no longer the closest to it.
 * The two events are listened to only between Enter and Exit, and each leads straight to another
 * main state. The Move trigger set on entry is reset on exit, so one not yet used cannot start the
 * animation later.
 */
#include "match/ai/infield/ChaseBallMainState.h"

#include "common/ActionUtility.h"
#include "match/ai/infield/GoToHomeMainState.h"
#include "match/ai/infield/InFieldStateSupport.h"
#include "match/ai/infield/WaitMainState.h"
#include "match/entities/Player.h"

namespace infield {

void ChaseBallMainState::Enter() {
    BHState::Enter();
    Player& owner = OwnerOf(*this);
    owner.OnInstructedToWait.Add<&ChaseBallMainState::HandleInstructedToWait>(this);
    owner.OnIsNoLongerClosestPlayerToBall.Add<&ChaseBallMainState::HandleIsNoLongerClosestPlayerToBall>(this);
    SetTrigger(owner, anim::Move);
}

// While the own side has the ball the team keeps checking that the chaser is still the nearest.
void ChaseBallMainState::ManualExecute() {
    BHState::ManualExecute();
    Player& owner = OwnerOf(*this);
    if (owner.IsTeamInControl) {
        Player* chaser = &owner;
        // The chaser himself goes out with the event, so a listener can compare him with his
        // team-mates.
        ActionUtility::Invoke_Action(chaser, owner.OnChaseBall);
    }
}

void ChaseBallMainState::Exit() {
    BHState::Exit();
    Player& owner = OwnerOf(*this);
    owner.OnInstructedToWait.Remove<&ChaseBallMainState::HandleInstructedToWait>(this);
    owner.OnIsNoLongerClosestPlayerToBall.Remove<&ChaseBallMainState::HandleIsNoLongerClosestPlayerToBall>(this);
    ResetTrigger(owner, anim::Move);
}

void ChaseBallMainState::HandleInstructedToWait() { Machine()->ChangeState<WaitMainState>(); }

void ChaseBallMainState::HandleIsNoLongerClosestPlayerToBall() { Machine()->ChangeState<GoToHomeMainState>(); }

} // namespace infield
