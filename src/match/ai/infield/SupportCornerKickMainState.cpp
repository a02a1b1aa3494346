/*
 * Keeps an attacker in the corner routine, where sub-states find a point, run to it and wait
 * there. The code here links the player's instructions to the ways out: going home, waiting, or
 * receiving the pass just announced.
 */
#include "match/ai/infield/SupportCornerKickMainState.h"

#include "match/ai/infield/GoToHomeMainState.h"
#include "match/ai/infield/InFieldStateSupport.h"
#include "match/ai/infield/ReceiveBallMainState.h"
#include "match/ai/infield/WaitMainState.h"
#include "match/entities/Player.h"
#include "match/entities/SupportSpot.h"

namespace infield {

void SupportCornerKickMainState::Enter() {
    BHState::Enter();
    Player& owner = OwnerOf(*this);
    owner.OnInstructedToGoToHome.Add<&SupportCornerKickMainState::HandleInstructedToGoToHome>(this);
    owner.OnInstructedToReceiveBall.Add<&SupportCornerKickMainState::HandleInstructedToReceiveBall>(this);
    owner.OnInstructedToWait.Add<&SupportCornerKickMainState::HandleInstructedToWait>(this);
}

void SupportCornerKickMainState::Exit() {
    BHState::Exit();
    Player& owner = OwnerOf(*this);
    // Each listener added in Enter is removed here; one left behind would let a later instruction
    // change the main state while another state is current.
    owner.OnInstructedToGoToHome.Remove<&SupportCornerKickMainState::HandleInstructedToGoToHome>(this);
    owner.OnInstructedToReceiveBall.Remove<&SupportCornerKickMainState::HandleInstructedToReceiveBall>(this);
    owner.OnInstructedToWait.Remove<&SupportCornerKickMainState::HandleInstructedToWait>(this);
    // The defender who marked him at the corner lets him go.
    if (SupportSpot* spot = owner.SupportSpot()) spot->SetIsNotPickedOut();
}

void SupportCornerKickMainState::HandleInstructedToGoToHome() { Machine()->ChangeState<GoToHomeMainState>(); }

void SupportCornerKickMainState::HandleInstructedToReceiveBall(float ballTime, engine::Vec3 position) {
    // The target must be set before the change, because ReceiveBallMainState::Enter sets none
    // itself: it would run with the countdown and speed left over from an earlier pass.
    Machine()->GetState<ReceiveBallMainState>()->SetSteeringTarget(ballTime, position);
    Machine()->ChangeState<ReceiveBallMainState>();
}

void SupportCornerKickMainState::HandleInstructedToWait() { Machine()->ChangeState<WaitMainState>(); }

} // namespace infield
