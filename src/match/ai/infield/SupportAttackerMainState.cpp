#include "match/ai/infield/SupportAttackerMainState.h"

#include "match/ai/infield/ChaseBallMainState.h"
#include "match/ai/infield/GoToHomeMainState.h"
#include "match/ai/infield/InFieldStateSupport.h"
#include "match/ai/infield/ReceiveBallMainState.h"
#include "match/ai/infield/WaitMainState.h"
#include "match/ai/infield/positioning/IsCurrentMainState.h"
#include "match/ai/infield/positioning/PositioningMath.h"
#include "match/entities/Player.h"
#include "match/entities/SupportSpot.h"

namespace infield {

void SupportAttackerMainState::Enter() {
    // The run starts towards this visit's spot, not towards where the last visit ended.
    UpdateTarget();
    BHState::Enter();
    ClaimSpot();

    Player& owner = OwnerOf(*this);
    owner.OnBecameTheClosestPlayerToBall.Add<&SupportAttackerMainState::HandleBecameTheClosestPlayerToBall>(this);
    owner.OnGoToSupportSpot.Add<&SupportAttackerMainState::HandleGoToSupportSpot>(this);
    owner.OnInstructedToReceiveBall.Add<&SupportAttackerMainState::HandleInstructedToReceiveBall>(this);
    owner.OnNoSupportSpotFound.Add<&SupportAttackerMainState::HandleNoSupportSpotFound>(this);
    owner.OnTeamLostControl.Add<&SupportAttackerMainState::HandleTeamLostControl>(this);
    owner.OnInstructedToWait.Add<&SupportAttackerMainState::HandleInstructedToWait>(this);
}

void SupportAttackerMainState::ManualExecute() {
    BHState::ManualExecute();
    if (!IsCurrentMainState(*this)) return;
    const Player& owner = OwnerOf(*this);
    // A supporter never strays from its part of the pitch: once it, or the spot it was given, lies
    // beyond its wander radius it goes back home.
    if (SupportSpot && owner.IsPositionWithinWanderRadius(owner.Position()) && IsSpotWithinWanderRadius())
        UpdateTarget();
    else
        Machine()->ChangeState<GoToHomeMainState>();
}

void SupportAttackerMainState::Exit() {
    BHState::Exit();
    ReleaseSpot();
    SupportSpot = nullptr;

    Player& owner = OwnerOf(*this);
    owner.OnBecameTheClosestPlayerToBall.Remove<&SupportAttackerMainState::HandleBecameTheClosestPlayerToBall>(this);
    owner.OnGoToSupportSpot.Remove<&SupportAttackerMainState::HandleGoToSupportSpot>(this);
    owner.OnInstructedToReceiveBall.Remove<&SupportAttackerMainState::HandleInstructedToReceiveBall>(this);
    owner.OnNoSupportSpotFound.Remove<&SupportAttackerMainState::HandleNoSupportSpotFound>(this);
    owner.OnTeamLostControl.Remove<&SupportAttackerMainState::HandleTeamLostControl>(this);
    owner.OnInstructedToWait.Remove<&SupportAttackerMainState::HandleInstructedToWait>(this);
}

void SupportAttackerMainState::HandleBecameTheClosestPlayerToBall() { Machine()->ChangeState<ChaseBallMainState>(); }

// A new spot from the team: the player stays a supporter and runs there at once.
void SupportAttackerMainState::HandleGoToSupportSpot(Player* controllingPlayer, ::SupportSpot* supportSpot) {
    ReleaseSpot();
    ControllingPlayer = controllingPlayer;
    SupportSpot = supportSpot;
    ClaimSpot();
    UpdateTarget();
}

void SupportAttackerMainState::HandleInstructedToReceiveBall(float ballTime, engine::Vec3 position) {
    Machine()->GetState<ReceiveBallMainState>()->SetSteeringTarget(ballTime, position);
    Machine()->ChangeState<ReceiveBallMainState>();
}

void SupportAttackerMainState::HandleNoSupportSpotFound() { Machine()->ChangeState<GoToHomeMainState>(); }

void SupportAttackerMainState::HandleTeamLostControl() { Machine()->ChangeState<GoToHomeMainState>(); }

void SupportAttackerMainState::HandleInstructedToWait() { Machine()->ChangeState<WaitMainState>(); }

void SupportAttackerMainState::UpdateTarget() {
    const Player& owner = OwnerOf(*this);
    // Without a spot the player holds where it stands until the next tick sends it home.
    const engine::Vec3 target = SupportSpot ? SupportSpot->Position() : owner.Position();
    const float speed = ChooseRunSpeed(owner, target, target);

    SteerToSupportSpot* run = GetState<SteerToSupportSpot>();
    run->SteeringTarget = target;
    run->SteeringSpeed = speed;
    run->IsSprinting = speed == owner.ActualSprintSpeed;
    GetState<WaitAtSupportSpot>()->SteeringTarget = target;
}

bool SupportAttackerMainState::IsSpotWithinWanderRadius() const {
    return OwnerOf(*this).IsPositionWithinWanderRadius(SupportSpot->Position());
}

void SupportAttackerMainState::ClaimSpot() {
    if (SupportSpot) SupportSpot->SetIsPickedOut(&OwnerOf(*this));
}

// Only this player's own claim is given up.
void SupportAttackerMainState::ReleaseSpot() {
    if (SupportSpot && SupportSpot->Owner == &OwnerOf(*this)) SupportSpot->SetIsNotPickedOut();
}

} // namespace infield
