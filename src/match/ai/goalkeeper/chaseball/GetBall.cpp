#include "match/ai/goalkeeper/chaseball/GetBall.h"

#include "common/ActionUtility.h"
#include "engine/scene/Transform.h"
#include "match/ai/goalkeeper/GoalKeeperStateSupport.h"
#include "match/ai/goalkeeper/IdleMainState.h"
#include "match/entities/Ball.h"
#include "match/entities/Player.h"

namespace goalkeeper {

void GetBall::Enter() {
    BState::Enter();
    Player& owner = OwnerOf(*this);
    hasGrabbedBall = false;
    SetFloat(owner, anim::Forward, 0.0f);
    SetFloat(owner, anim::Turn, 0.0f);
    Ball* ball = TheBall();
    if (!ball) return;
    if (ball->CurrentOwner && ball->CurrentOwner != &owner) ball->CurrentOwner->Invoke_OnTackled();
    ball->DisablePhysics();
    ball->Trap();
    ball->transform().SetRotation(owner.Rotation());
    ball->OwnerWithLastTouch = &owner;
    owner.HasBall = true;
    hasGrabbedBall = true;
    // The team has to hear of the ball in the keeper's hands, or it plays on while he holds it.
    ActionUtility::Invoke_Action(owner.OnGoalKeeperGainedControlOfBall);
}

void GetBall::Execute() {
    BState::Execute();
    Player& owner = OwnerOf(*this);
    if (Ball* ball = TheBall()) PlaceBallAt(*ball, owner.BallRightHand());
    if (hasGrabbedBall) RootOf(*this).ChangeState<IdleMainState>();
}

} // namespace goalkeeper
