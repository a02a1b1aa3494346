/*
 * Keeps a player close to one opponent while his own team is without the ball. Enter and each
 * later manual tick work out a marking position and hand it, with a run speed, to the two
 * sub-states, which do the running and waiting. The threat's support spot is claimed on entry and
 * released on exit. The state ends when the player becomes the closest to the ball, his team wins
 * it, he is told to wait, the threat is missing or he has left his wander radius.
 */
#include "match/ai/infield/PickOutThreatMainState.h"

#include "engine/scene/Transform.h"
#include "match/ai/infield/ChaseBallMainState.h"
#include "match/ai/infield/GoToHomeMainState.h"
#include "match/ai/infield/InFieldStateSupport.h"
#include "match/ai/infield/WaitMainState.h"
#include "match/ai/infield/positioning/IsCurrentMainState.h"
#include "match/ai/infield/positioning/PositioningMath.h"
#include "match/entities/Ball.h"
#include "match/entities/Goal.h"
#include "match/entities/Player.h"
#include "match/entities/SupportSpot.h"

namespace infield {

namespace {
// The ball's distance up the pitch, from the marker's goal line, at which marking is tightest.
constexpr float kPitchLength = 90.0f;
} // namespace

engine::Vec3 PickOutThreatMainState::MarkingPosition(const Player& marker, const Player& threat,
                                                     const engine::Vec3& ballPosition) {
    const engine::Vec3 threatPosition = threat.Position();
    const Goal* goal = marker.TeamGoal();
    const engine::Vec3 goalCentre = goal ? goal->Position() : threatPosition;
    const engine::Vec3 goalPosition{goalCentre.x, 0.0f, goalCentre.z};
    const engine::Vec3 ball{ballPosition.x, 0.0f, ballPosition.z};

    // The farther up the pitch the ball, the looser the marking; past the far end there is no gap
    // left to close, and behind the own goal line the gap stays at its widest.
    const float ballUpThePitch = goal ? goal->transform().InverseTransformPoint(ballPosition).z : 0.0f;
    // With the ball 30 up the pitch the factor is 1 - 30/90, so two thirds of the track distance
    // remain. At 90 or more it is 0 and just the two radii are left; at -9 it would be 1.1 and is
    // cut to 1.
    const float press =
        marker.ThreatTrackDistance() * engine::Mathf::Clamp01(1.0f - ballUpThePitch / kPitchLength);
    const float gap = press + marker.Radius() + threat.Radius();

    // Just the sign counts: it is positive when goal and threat lie less than 90 degrees apart as
    // seen from the ball. Take the goal at 0, the ball at 20 and a gap of 3 on one line: a threat
    // at 10 is goal-side and is marked at 7, while a threat at 25 is not and is marked at 22, on
    // the ball's side.
    const bool threatIsGoalSideOfBall =
        engine::Vector3::Dot(DirectionOrZero(goalPosition - ball), DirectionOrZero(threatPosition - ball)) > 0.0f;
    const engine::Vec3 towards = threatIsGoalSideOfBall ? goalPosition : ball;
    return threatPosition + DirectionOrZero(towards - threatPosition) * gap;
}

void PickOutThreatMainState::Enter() {
    // The run starts towards this threat, not towards where the last marking ended.
    UpdateTarget();
    BHState::Enter();
    ClaimThreat();

    Player& owner = OwnerOf(*this);
    owner.OnBecameTheClosestPlayerToBall.Add<&PickOutThreatMainState::HandleBecameTheClosestPlayerToBall>(this);
    owner.OnTeamGainedPossession.Add<&PickOutThreatMainState::HandleTeamGainedPossession>(this);
    owner.OnInstructedToWait.Add<&PickOutThreatMainState::HandleInstructedToWait>(this);
}

void PickOutThreatMainState::ManualExecute() {
    BHState::ManualExecute();
    // The sub-states' tick may already have moved the player to another main state, and Exit has
    // then cleared Threat. Going on would send him home out of that new state.
    if (!IsCurrentMainState(*this)) return;
    const Player& owner = OwnerOf(*this);
    // The marker's own position is tested, not the one he is heading for, so he may be aimed
    // beyond his radius and turns back once he is out there himself.
    if (Threat && owner.IsPositionWithinWanderRadius(owner.Position()))
        UpdateTarget();
    else
        Machine()->ChangeState<GoToHomeMainState>();
}

void PickOutThreatMainState::Exit() {
    BHState::Exit();
    // Has to come before Threat is cleared, because the claimed spot is found through it.
    ReleaseThreat();
    Threat = nullptr;

    Player& owner = OwnerOf(*this);
    owner.OnBecameTheClosestPlayerToBall.Remove<&PickOutThreatMainState::HandleBecameTheClosestPlayerToBall>(this);
    owner.OnTeamGainedPossession.Remove<&PickOutThreatMainState::HandleTeamGainedPossession>(this);
    owner.OnInstructedToWait.Remove<&PickOutThreatMainState::HandleInstructedToWait>(this);
}

void PickOutThreatMainState::HandleBecameTheClosestPlayerToBall() { Machine()->ChangeState<ChaseBallMainState>(); }

void PickOutThreatMainState::HandleTeamGainedPossession() { Machine()->ChangeState<GoToHomeMainState>(); }

void PickOutThreatMainState::HandleInstructedToWait() { Machine()->ChangeState<WaitMainState>(); }

void PickOutThreatMainState::UpdateTarget() {
    const Player& owner = OwnerOf(*this);
    // Without a threat he is aimed at where he stands, and the next manual tick sends him home.
    engine::Vec3 target = owner.Position();
    float speed = owner.ActualJogSpeed;
    if (Threat) {
        const Ball* ball = TheBall();
        const engine::Vec3 ballPosition = ball ? ball->Position() : Threat->Position();
        target = MarkingPosition(owner, *Threat, ballPosition);
        speed = ChooseRunSpeed(owner, Threat->Position(), target);
    }
    SteerToThreat* run = GetState<SteerToThreat>();
    run->SteeringTarget = target;
    run->SteeringSpeed = speed;
    // An exact comparison: the flag is set only if the chosen speed is the very value of
    // ActualSprintSpeed, so a speed scaled even slightly would not count as a sprint.
    run->IsSprinting = speed == owner.ActualSprintSpeed;
    GetState<WaitAtThreatPosition>()->SteeringTarget = target;
}

void PickOutThreatMainState::ClaimThreat() {
    // A threat without a support spot is still marked, just without a claim.
    if (Threat && Threat->SupportSpot()) Threat->SupportSpot()->SetIsPickedOut(&OwnerOf(*this));
}

// Only this player's own claim is given up.
void PickOutThreatMainState::ReleaseThreat() {
    if (!Threat) return;
    ::SupportSpot* spot = Threat->SupportSpot();
    if (spot && spot->Owner == &OwnerOf(*this)) spot->SetIsNotPickedOut();
}

} // namespace infield
