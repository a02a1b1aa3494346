/*
 * Claims an attacker at a corner and runs to a spot on the goal side of him. Enter makes the claim
 * on the attacker's support spot, Execute checks each frame that it still holds and whether the
 * spot is reached, and ManualExecute re-aims. A lost claim leads back to FindCornerKickThreat,
 * arrival on to WaitAtCornerKickThreatTarget.
 */
#include "match/ai/infield/defendcornerkick/PickOutCornerKickThreat.h"

#include "engine/core/Random.h"
#include "fsm/IFSM.h"
#include "match/ai/infield/InFieldStateSupport.h"
#include "match/ai/infield/defendcornerkick/FindCornerKickThreat.h"
#include "match/ai/infield/defendcornerkick/WaitAtCornerKickThreatTarget.h"
#include "match/ai/infield/positioning/PositioningMath.h"
#include "match/entities/Goal.h"
#include "match/entities/Player.h"
#include "match/entities/RPGMovement.h"
#include "match/entities/SupportSpot.h"

namespace infield {

engine::Vec3 PickOutCornerKickThreat::MarkingPosition(const Player& defender, const Player& threat, float extraGap) {
    const engine::Vec3 threatPosition = threat.Position();
    const Goal* goal = defender.TeamGoal();
    const engine::Vec3 goalCentre = goal ? goal->Position() : threatPosition;
    const engine::Vec3 goalPosition{goalCentre.x, 0.0f, goalCentre.z};
    // With two radii of 0.5 and an extra gap of 0.25 the defender stands 1.25 from the attacker's
    // centre.
    const float gap = threat.Radius() + defender.Radius() + extraGap;
    return threatPosition + DirectionOrZero(goalPosition - threatPosition) * gap;
}

void PickOutCornerKickThreat::Enter() {
    BState::Enter();
    Player& owner = OwnerOf(*this);
    _threatTrackDistance = engine::Random::value() * MaxThreatTrackDistance;
    // The claim must come before the first Execute, which drops the attacker if his spot names
    // another owner.
    if (Threat && Threat->SupportSpot()) Threat->SupportSpot()->SetIsPickedOut(&owner);
    SetTrigger(owner, anim::Move);
    Aim();
    RPGMovement& steering = SteeringOf(owner);
    steering.Speed = owner.ActualJogSpeed;
    steering.SetSteeringOn();
    steering.SetTrackingOn();
}

void PickOutCornerKickThreat::Execute() {
    BState::Execute();
    const Player& owner = OwnerOf(*this);
    const SupportSpot* spot = Threat ? Threat->SupportSpot() : nullptr;
    // An attacker without a support spot cannot be claimed, so he is followed without this check.
    if (!Threat || (spot && spot->Owner != &owner)) {
        Machine()->ChangeState<FindCornerKickThreat>();
        return;
    }
    if (owner.IsAtTarget(_target)) {
        // The waiting state keeps its own Threat, so it has to be handed over before the change.
        Machine()->GetState<WaitAtCornerKickThreatTarget>()->Threat = Threat;
        Machine()->ChangeState<WaitAtCornerKickThreatTarget>();
    }
}

// The attacker moves about the box: follow him.
void PickOutCornerKickThreat::ManualExecute() {
    BState::ManualExecute();
    Aim();
}

void PickOutCornerKickThreat::Exit() {
    BState::Exit();
    ResetTrigger(OwnerOf(*this), anim::Move);
}

void PickOutCornerKickThreat::Aim() {
    Player& owner = OwnerOf(*this);
    if (!Threat) return;
    // The gap is drawn again on each aim, up to this visit's limit: a limit of 0.2 gives 0 to 0.2,
    // so the target shifts a little even when the attacker stands still.
    _target = MarkingPosition(owner, *Threat, engine::Random::value() * _threatTrackDistance);
    RPGMovement& steering = SteeringOf(owner);
    steering.SetRotateFacePosition(_target);
    steering.SetMoveTarget(_target);
}

} // namespace infield
