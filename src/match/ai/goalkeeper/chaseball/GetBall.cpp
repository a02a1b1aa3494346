#include "match/ai/goalkeeper/chaseball/GetBall.h"

#include "common/ActionUtility.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "match/ai/goalkeeper/GoalKeeperStateSupport.h"
#include "match/ai/goalkeeper/IdleMainState.h"
#include "match/entities/Ball.h"
#include "match/entities/Player.h"

namespace goalkeeper {

namespace {
constexpr std::string_view ScoopBallTrigger = "ScoopBall";
} // namespace

void GetBall::Enter() {
    BState::Enter();
    Player& owner = OwnerOf(*this);
    hasGrabbedBall = false;
    _hasHandedOver = false;
    _grabWaitTime = 0.0f;
    _standUpWaitTime = 0.0f;
    owner.OnInstructedToInteractWithBall.Add<&GetBall::HandleInstructedToInteractWithBall>(this);
    SetFloat(owner, anim::Forward, 0.0f);
    SetFloat(owner, anim::Turn, 0.0f);
    if (Ball* ball = TheBall()) {
        if (ball->CurrentOwner && ball->CurrentOwner != &owner) ball->CurrentOwner->Invoke_OnTackled();
        ball->DisablePhysics();
        ball->Trap();
        ball->transform().SetRotation(owner.Rotation());
        ball->OwnerWithLastTouch = &owner;
    }
    owner.HasBall = true;
    SetTrigger(owner, ScoopBallTrigger);
    // Without an animator there is no scoop to wait for.
    if (!owner.Animator()) hasGrabbedBall = true;
    // The team has to hear of the ball in the keeper's hands as it does of a catch, or it plays on
    // while he bends for it.
    ActionUtility::Invoke_Action(owner.OnGoalKeeperGainedControlOfBall);
}

void GetBall::Execute() {
    BState::Execute();
    if (_hasHandedOver) return;
    Player& owner = OwnerOf(*this);
    const float deltaTime = engine::Time::deltaTime;
    if (!hasGrabbedBall) {
        _grabWaitTime += deltaTime;
        if (_grabWaitTime < MaxGrabWait) return;
        hasGrabbedBall = true;
    }
    Ball* ball = TheBall();
    if (ball) PlaceBallAt(*ball, owner.BallRightHand());
    _standUpWaitTime += deltaTime;
    if (IsAnimatorLayerInState(owner, anim::DistributionLayer, anim::RestState) || _standUpWaitTime >= MaxStandUpWait)
        HandOverToIdle();
}

void GetBall::HandOverToIdle() {
    _hasHandedOver = true;
    RootOf(*this).ChangeState<IdleMainState>();
    if (Ball* ball = TheBall()) PlaceBallAt(*ball, OwnerOf(*this).BallRightHand());
}

void GetBall::OnAnimatorExecuteIK(int layerIndex) {
    BState::OnAnimatorExecuteIK(layerIndex);
    if (!hasGrabbedBall) ReachForTheBallByTheHandCurves(OwnerOf(*this));
}

void GetBall::Exit() {
    BState::Exit();
    Player& owner = OwnerOf(*this);
    owner.OnInstructedToInteractWithBall.Remove<&GetBall::HandleInstructedToInteractWithBall>(this);
    ResetTrigger(owner, ScoopBallTrigger);
    if (_hasHandedOver) return;
    // Called away before he stood up with it: the ball is left where it is rather than held by a
    // keeper who is no longer holding it.
    if (Ball* ball = TheBall()) ball->EnablePhysics();
    owner.HasBall = false;
}

// The scoop's moment of contact: the ball is in his hands.
void GetBall::HandleInstructedToInteractWithBall() { hasGrabbedBall = true; }

} // namespace goalkeeper
