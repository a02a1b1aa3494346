/*
 * Stops the player and turns the team's instructions into state changes. Enter switches movement
 * off and subscribes the handlers to the owner's events, and Exit takes them off again, so they
 * answer only while the player waits. Nothing is polled here: each handler runs when its event is
 * raised. Where an instruction carries data, the handler writes it into the target state first and
 * changes state afterwards.
 */
#include "match/ai/infield/WaitMainState.h"

#include "match/ai/infield/DefendCornerKickMainState.h"
#include "match/ai/infield/GoToHomeMainState.h"
#include "match/ai/infield/InFieldStateSupport.h"
#include "match/ai/infield/PickOutThreatMainState.h"
#include "match/ai/infield/ReceiveBallMainState.h"
#include "match/ai/infield/SupportAttackerMainState.h"
#include "match/ai/infield/SupportCornerKickMainState.h"
#include "match/ai/infield/TakeCornerKickMainState.h"
#include "match/ai/infield/TakeKickOffMainState.h"
#include "match/ai/infield/TakeThrowInMainState.h"
#include "match/entities/Player.h"
#include "match/entities/RPGMovement.h"

namespace infield {

void WaitMainState::Initialize() {
    BState::Initialize();
    // Looked up once and kept, because the handlers write into these two states. They use the
    // pointers without a check, so both states must be registered in the root machine.
    _pickOutThreatMainState = RootOf(*this).GetState<PickOutThreatMainState>();
    _supportAttackerMainState = RootOf(*this).GetState<SupportAttackerMainState>();
}

void WaitMainState::Enter() {
    BState::Enter();
    Player& owner = OwnerOf(*this);
    SetTrigger(owner, anim::Idle);
    RPGMovement& steering = SteeringOf(owner);
    // Exit does not switch these back on, so a state that moves the player has to do it itself, as
    // AutomaticChase::Enter does.
    steering.SetSteeringOff();
    steering.SetTrackingOff();

    owner.OnInstructedToDefendCornerKick.Add<&WaitMainState::HandleInstructedToDefendCornerKick>(this);
    owner.OnInstructedToGoToHome.Add<&WaitMainState::HandleInstructedToGoToHome>(this);
    owner.OnGoToSupportSpot.Add<&WaitMainState::HandleGoToSupportSpot>(this);
    owner.OnInstructedToReceiveBall.Add<&WaitMainState::HandleInstructedToReceiveBall>(this);
    owner.OnInstructedToSupportCornerKick.Add<&WaitMainState::HandleInstructedToSupportCornerKick>(this);
    owner.OnInstructedToTakeCornerKick.Add<&WaitMainState::HandleInstructedToTakeCornerKick>(this);
    owner.OnInstructedToTakeKickOff.Add<&WaitMainState::HandleInstructedToTakeKickOff>(this);
    owner.OnInstructedToTakeThrowIn.Add<&WaitMainState::HandleInstructedToTakeThrowIn>(this);
    owner.OnTrackThreat.Add<&WaitMainState::HandleTrackThreat>(this);
}

void WaitMainState::Exit() {
    BState::Exit();
    Player& owner = OwnerOf(*this);
    // Clears an idle request the animator has not used yet, which could otherwise fire during the
    // next state.
    ResetTrigger(owner, anim::Idle);

    // This list has to mirror the one in Enter. A handler left behind would pull the player out of
    // a later state, and would be added a second time on the next wait.
    owner.OnInstructedToDefendCornerKick.Remove<&WaitMainState::HandleInstructedToDefendCornerKick>(this);
    owner.OnInstructedToGoToHome.Remove<&WaitMainState::HandleInstructedToGoToHome>(this);
    owner.OnGoToSupportSpot.Remove<&WaitMainState::HandleGoToSupportSpot>(this);
    owner.OnInstructedToReceiveBall.Remove<&WaitMainState::HandleInstructedToReceiveBall>(this);
    owner.OnInstructedToSupportCornerKick.Remove<&WaitMainState::HandleInstructedToSupportCornerKick>(this);
    owner.OnInstructedToTakeCornerKick.Remove<&WaitMainState::HandleInstructedToTakeCornerKick>(this);
    owner.OnInstructedToTakeKickOff.Remove<&WaitMainState::HandleInstructedToTakeKickOff>(this);
    owner.OnInstructedToTakeThrowIn.Remove<&WaitMainState::HandleInstructedToTakeThrowIn>(this);
    owner.OnTrackThreat.Remove<&WaitMainState::HandleTrackThreat>(this);
}

void WaitMainState::HandleInstructedToDefendCornerKick() { Machine()->ChangeState<DefendCornerKickMainState>(); }

void WaitMainState::HandleInstructedToGoToHome() { Machine()->ChangeState<GoToHomeMainState>(); }

void WaitMainState::HandleGoToSupportSpot(Player* controllingPlayer, SupportSpot* supportSpot) {
    // Both fields are set before the change, so the support state already has its player and spot
    // when it is entered.
    _supportAttackerMainState->ControllingPlayer = controllingPlayer;
    _supportAttackerMainState->SupportSpot = supportSpot;
    Machine()->ChangeState<SupportAttackerMainState>();
}

void WaitMainState::HandleInstructedToReceiveBall(float ballTime, engine::Vec3 position) {
    // The ball's time and position go in first, so that the receiving state does not start with
    // the target of an earlier pass.
    Machine()->GetState<ReceiveBallMainState>()->SetSteeringTarget(ballTime, position);
    Machine()->ChangeState<ReceiveBallMainState>();
}

void WaitMainState::HandleInstructedToSupportCornerKick() { Machine()->ChangeState<SupportCornerKickMainState>(); }

void WaitMainState::HandleInstructedToTakeCornerKick() { Machine()->ChangeState<TakeCornerKickMainState>(); }

void WaitMainState::HandleInstructedToTakeKickOff() { Machine()->ChangeState<TakeKickOffMainState>(); }

void WaitMainState::HandleInstructedToTakeThrowIn() { Machine()->ChangeState<TakeThrowInMainState>(); }

void WaitMainState::HandleTrackThreat(Player* threat) {
    _pickOutThreatMainState->Threat = threat;
    Machine()->ChangeState<PickOutThreatMainState>();
}

} // namespace infield
