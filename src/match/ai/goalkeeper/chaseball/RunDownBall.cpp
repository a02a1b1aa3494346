/*
 * Drives the keeper at a loose ball and decides what he does on reaching it. Each Execute re-aims
 * the sprint, then tests in order: too far from goal, ball not yet in reach, ball out of play, own
 * area. Scooping the ball up stays inside the current machine, whereas going home or kicking
 * changes the root machine.
 */
#include "match/ai/goalkeeper/chaseball/RunDownBall.h"

#include <cmath>

#include "common/PassTypesEnum.h"
#include "engine/core/Random.h"
#include "engine/scene/Transform.h"
#include "match/ai/goalkeeper/GoToHomeMainState.h"
#include "match/ai/goalkeeper/GoalKeeperStateSupport.h"
#include "match/ai/goalkeeper/KickBallMainState.h"
#include "match/ai/goalkeeper/chaseball/GetBall.h"
#include "match/entities/Ball.h"
#include "match/entities/Player.h"
#include "match/entities/RPGMovement.h"

using engine::Vec3;

namespace goalkeeper {

namespace {
constexpr float TouchLineX = 30.0f;
constexpr float GoalLineZ = 45.0f;
// Measures from a pitch centred on the origin. The comparison is strict, so a ball at x = 30 is
// still in play and one at x = -30.5 is out.
bool IsBeyondTheLines(const Vec3& p) { return std::fabs(p.x) > TouchLineX || std::fabs(p.z) > GoalLineZ; }
} // namespace

void RunDownBall::Enter() {
    BState::Enter();
    Player& owner = OwnerOf(*this);
    RPGMovement& steering = SteeringOf(owner);
    steering.Speed = owner.ActualSprintSpeed;
    steering.SetSteeringOn();
    steering.SetTrackingOn();
    SetFloat(owner, anim::Forward, 1.0f);
    SetFloat(owner, anim::Turn, 0.0f);
    SetTrigger(owner, anim::TendGoal);
}

void RunDownBall::Execute() {
    BState::Execute();
    Player& owner = OwnerOf(*this);
    Ball* ball = TheBall();
    if (!ball) return;
    RPGMovement& steering = SteeringOf(owner);
    steering.SetMoveTarget(ball->NormalizedPosition());
    steering.SetRotateFacePosition(ball->NormalizedPosition());

    // Tested before reach, so a keeper who has strayed too far turns back even with the ball at
    // his feet.
    if (owner.IsTooFarFromGoalMouth()) {
        RootOf(*this).ChangeState<GoToHomeMainState>();
        return;
    }
    if (!owner.IsBallWithinControllableDistance()) return;
    // A ball over a line is out of play: the restart decides who has it, not the keeper's hands.
    if (IsBeyondTheLines(ball->NormalizedPosition())) return;

    if (owner.IsInsideMyTeamEighteenArea()) {
        // In his own area the keeper may use his hands: he picks the loose ball up.
        Machine()->ChangeState<GetBall>();
        return;
    }
    // The other player is told he has lost the ball before the kick is chosen; the keeper's own
    // possession must not count as a tackle.
    if (ball->CurrentOwner && ball->CurrentOwner != &owner) ball->CurrentOwner->Invoke_OnTackled();
    std::optional<::Pass> pass;
    if (owner.CanPass(pass, true)) {
        owner.KickDecision = KickDecisions::Pass;
        owner.Pass = pass;
    } else {
        owner.KickDecision = KickDecisions::Clear;
        const Vec3 from = ball->NormalizedPosition();
        // Distance and power are drawn separately. A distance draw of 10 aims 10 units straight
        // ahead, and a power draw of 0.25 gives 1.25 times the long-pass arrival velocity, which
        // ranges from one to two times.
        const Vec3 to = from + Flat(owner.transform().forward()) * engine::Random::Range(0.0f, MaxClearanceDistance);
        const float power = owner.BallLongPassArriveVelocity() * (1.0f + engine::Random::Range(0.0f, 1.0f));
        const float time = Player::TimeToTarget(from, to, power, ball->Friction());
        owner.Pass = ::Pass(time, power, PassTypesEnum::Long, from, to, nullptr);
    }
    // KickDecision and Pass are both filled in by now, so the kick state finds the choice already
    // on the player.
    RootOf(*this).ChangeState<KickBallMainState>();
}

void RunDownBall::Exit() {
    BState::Exit();
    Player& owner = OwnerOf(*this);
    RPGMovement& steering = SteeringOf(owner);
    steering.SetSteeringOff();
    steering.SetTrackingOff();
    ResetTrigger(owner, anim::TendGoal);
}

} // namespace goalkeeper
