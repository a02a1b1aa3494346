/*
 * Runs the defence of a corner and leaves it when the player becomes the closest to the ball, is
 * sent home or is told to wait. The handlers for these only change state; the clean-up sits in
 * Exit, so the marked attacker is given up whichever of them ends the state.
 */
#include "match/ai/infield/DefendCornerKickMainState.h"

#include "match/ai/infield/ChaseBallMainState.h"
#include "match/ai/infield/GoToHomeMainState.h"
#include "match/ai/infield/InFieldStateSupport.h"
#include "match/ai/infield/WaitMainState.h"
#include "match/entities/Player.h"
#include "match/entities/SupportSpot.h"

namespace infield {

void DefendCornerKickMainState::Enter() {
    BHState::Enter();
    Player& owner = OwnerOf(*this);
    owner.OnBecameTheClosestPlayerToBall.Add<&DefendCornerKickMainState::HandleBecameTheClosestPlayerToBall>(this);
    owner.OnInstructedToGoToHome.Add<&DefendCornerKickMainState::HandleInstructedToGoToHome>(this);
    owner.OnInstructedToWait.Add<&DefendCornerKickMainState::HandleInstructedToWait>(this);
}

void DefendCornerKickMainState::Exit() {
    BHState::Exit();
    Player& owner = OwnerOf(*this);
    owner.OnBecameTheClosestPlayerToBall.Remove<&DefendCornerKickMainState::HandleBecameTheClosestPlayerToBall>(this);
    owner.OnInstructedToGoToHome.Remove<&DefendCornerKickMainState::HandleInstructedToGoToHome>(this);
    owner.OnInstructedToWait.Remove<&DefendCornerKickMainState::HandleInstructedToWait>(this);
    ReleaseCornerKickThreat();
}

void DefendCornerKickMainState::HandleBecameTheClosestPlayerToBall() { Machine()->ChangeState<ChaseBallMainState>(); }

void DefendCornerKickMainState::HandleInstructedToGoToHome() { Machine()->ChangeState<GoToHomeMainState>(); }

void DefendCornerKickMainState::HandleInstructedToWait() { Machine()->ChangeState<WaitMainState>(); }

// Two substates hold the attacker, so both pointers are cleared, or an old one would still be
// there at the next corner. He is kept in a local first, because his support spot is looked up
// after the clearing.
void DefendCornerKickMainState::ReleaseCornerKickThreat() {
    const Player& owner = OwnerOf(*this);
    PickOutCornerKickThreat* marking = GetState<PickOutCornerKickThreat>();
    Player* threat = marking->Threat;
    marking->Threat = nullptr;
    GetState<WaitAtCornerKickThreatTarget>()->Threat = nullptr;
    if (!threat) return;
    SupportSpot* spot = threat->SupportSpot();
    // The spot is freed only by the defender recorded as its owner; otherwise a team-mate's claim
    // could be undone.
    if (spot && spot->Owner == &owner) spot->SetIsNotPickedOut();
}

} // namespace infield
