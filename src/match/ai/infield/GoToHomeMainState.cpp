/*
 * Sends the player home at jogging speed and meanwhile turns five of his events into changes of
 * state. Enter subscribes the handlers and Exit removes the same ones, so orders act through this
 * state only while it is current. Three of the orders carry data; their handlers store it in the
 * target state first and change state second, so that it is already in place when that state is
 * entered.
 */
#include "match/ai/infield/GoToHomeMainState.h"

#include "match/ai/infield/ChaseBallMainState.h"
#include "match/ai/infield/InFieldStateSupport.h"
#include "match/ai/infield/PickOutThreatMainState.h"
#include "match/ai/infield/ReceiveBallMainState.h"
#include "match/ai/infield/SupportAttackerMainState.h"
#include "match/ai/infield/WaitMainState.h"
#include "match/entities/Player.h"
#include "match/entities/RPGMovement.h"

namespace infield {

// Both states must be registered with the root machine, since the handlers later write through
// these pointers without looking them up again.
void GoToHomeMainState::Initialize() {
    BHState::Initialize();
    _pickOutThreatMainState = RootOf(*this).GetState<PickOutThreatMainState>();
    _supportAttackerMainState = RootOf(*this).GetState<SupportAttackerMainState>();
}

void GoToHomeMainState::Enter() {
    BHState::Enter();
    Player& owner = OwnerOf(*this);
    // Sets the pace outright, so a speed left over from an earlier state does not carry into the
    // way home.
    SteeringOf(owner).Speed = owner.ActualJogSpeed;

    owner.OnBecameTheClosestPlayerToBall.Add<&GoToHomeMainState::HandleBecameTheClosestPlayerToBall>(this);
    owner.OnInstructedToReceiveBall.Add<&GoToHomeMainState::HandleInstructedToReceiveBall>(this);
    owner.OnGoToSupportSpot.Add<&GoToHomeMainState::HandleGoToSupportSpot>(this);
    owner.OnTrackThreat.Add<&GoToHomeMainState::HandleTrackThreat>(this);
    owner.OnInstructedToWait.Add<&GoToHomeMainState::HandleInstructedToWait>(this);

    // A tackle or fall asked for before the player turned for home must not play later.
    ResetTrigger(owner, anim::Tackled);
    ResetTrigger(owner, anim::ExitStartTackle);
    ResetTrigger(owner, anim::Idle);
    ResetTrigger(owner, anim::Tackle);
}

void GoToHomeMainState::Exit() {
    BHState::Exit();
    Player& owner = OwnerOf(*this);
    owner.OnBecameTheClosestPlayerToBall.Remove<&GoToHomeMainState::HandleBecameTheClosestPlayerToBall>(this);
    owner.OnInstructedToReceiveBall.Remove<&GoToHomeMainState::HandleInstructedToReceiveBall>(this);
    owner.OnGoToSupportSpot.Remove<&GoToHomeMainState::HandleGoToSupportSpot>(this);
    owner.OnTrackThreat.Remove<&GoToHomeMainState::HandleTrackThreat>(this);
    owner.OnInstructedToWait.Remove<&GoToHomeMainState::HandleInstructedToWait>(this);
}

void GoToHomeMainState::HandleBecameTheClosestPlayerToBall() { Machine()->ChangeState<ChaseBallMainState>(); }

void GoToHomeMainState::HandleInstructedToReceiveBall(float ballTime, engine::Vec3 position) {
    Machine()->GetState<ReceiveBallMainState>()->SetSteeringTarget(ballTime, position);
    Machine()->ChangeState<ReceiveBallMainState>();
}

// Both fields are overwritten with each order, so no player or spot from an earlier support run is
// left behind.
void GoToHomeMainState::HandleGoToSupportSpot(Player* controllingPlayer, SupportSpot* supportSpot) {
    _supportAttackerMainState->ControllingPlayer = controllingPlayer;
    _supportAttackerMainState->SupportSpot = supportSpot;
    Machine()->ChangeState<SupportAttackerMainState>();
}

void GoToHomeMainState::HandleTrackThreat(Player* threat) {
    _pickOutThreatMainState->Threat = threat;
    Machine()->ChangeState<PickOutThreatMainState>();
}

void GoToHomeMainState::HandleInstructedToWait() { Machine()->ChangeState<WaitMainState>(); }

} // namespace infield
