/*
 * Walks the keeper home while his team has the ball and drives the walk animation from the
 * steering direction. The player events hooked up in Enter, and the control check in
 * ManualExecute, move the root machine on to chasing, waiting or protecting the goal. Exit undoes
 * what Enter set up, so no handler acts for a state that is no longer active.
 */
#include "match/ai/goalkeeper/GoToHomeMainState.h"

#include "engine/scene/Transform.h"
#include "match/ai/goalkeeper/ChaseBallMainState.h"
#include "match/ai/goalkeeper/GoalKeeperStateSupport.h"
#include "match/ai/goalkeeper/ProtectGoalMainState.h"
#include "match/ai/goalkeeper/WaitMainState.h"
#include "match/entities/Player.h"
#include "match/entities/RPGMovement.h"

namespace goalkeeper {

namespace {
// Shorter directions count as standing still and are not normalised.
constexpr float kZeroDirectionLength = 1e-5f;
} // namespace

void GoToHomeMainState::Enter() {
    BHState::Enter();
    Player& owner = OwnerOf(*this);
    owner.OnBecameTheClosestPlayerToBall.Add<&GoToHomeMainState::HandleBecameTheClosestPlayerToBall>(this);
    owner.OnInstructedToWait.Add<&GoToHomeMainState::HandleInstructedToWait>(this);
    SetTrigger(owner, anim::TendGoal);
}

void GoToHomeMainState::Execute() {
    BHState::Execute();
    Player& owner = OwnerOf(*this);
    const RPGMovement& steering = SteeringOf(owner);
    float forward = 0.0f;
    float turn = 0.0f;
    // The stance blend only knows "step forward, back or sideways", so the walk home drives it by
    // direction alone.
    if (steering.Steer && engine::Vector3::Magnitude(steering.MovementDirection) >= kZeroDirectionLength) {
        // World direction turned into the keeper's own axes: z is ahead, x is sideways.
        const engine::Vec3 local =
            owner.transform().InverseTransformDirection(engine::Vector3::Normalized(steering.MovementDirection));
        // Only the sign is kept, so a local direction of (0.3, 0, 0.95) gives forward 1 and turn
        // 1.
        forward = SignOrZero(local.z);
        turn = SignOrZero(local.x);
    }
    SetFloatDamped(owner, anim::Forward, forward);
    SetFloatDamped(owner, anim::Turn, turn);
}

void GoToHomeMainState::ManualExecute() {
    // Without the ball on his side, his place is in front of the goal.
    if (!OwnerOf(*this).IsTeamInControl) {
        RootOf(*this).ChangeState<ProtectGoalMainState>();
        // Once the change has been asked for, the base class's work for this state is skipped.
        return;
    }
    BHState::ManualExecute();
}

void GoToHomeMainState::Exit() {
    BHState::Exit();
    Player& owner = OwnerOf(*this);
    owner.OnBecameTheClosestPlayerToBall.Remove<&GoToHomeMainState::HandleBecameTheClosestPlayerToBall>(this);
    owner.OnInstructedToWait.Remove<&GoToHomeMainState::HandleInstructedToWait>(this);
    // Clears a request the animator may not have used yet, so that it does not outlast this state.
    ResetTrigger(owner, anim::TendGoal);
}

void GoToHomeMainState::HandleBecameTheClosestPlayerToBall() { RootOf(*this).ChangeState<ChaseBallMainState>(); }

void GoToHomeMainState::HandleInstructedToWait() { RootOf(*this).ChangeState<WaitMainState>(); }

} // namespace goalkeeper
