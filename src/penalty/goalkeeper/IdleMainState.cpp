/*
 * Stands the keeper still and checks the ball's distance on each Execute, handing over to
 * TendGoalMainState once it is threatening.
 */
#include "penalty/goalkeeper/IdleMainState.h"

#include "engine/animation/Animator.h"
#include "penalty/RPGMovement.h"
#include "penalty/goalkeeper/TendGoalMainState.h"

namespace penalty {

void IdleMainState::BeginStandingIdle(GoalKeeper& keeper) {
    if (keeper._animator) keeper._animator->SetTrigger("Idle");
    if (keeper.RPGMovement) keeper.RPGMovement->SetSteeringOff();
}

void IdleMainState::EndStandingIdle(GoalKeeper& keeper) {
    // Clears a trigger the animator has not used yet, so it cannot fire after the state has ended.
    if (keeper._animator) keeper._animator->ResetTrigger("Idle");
}

void IdleMainState::Enter() {
    KeeperState::Enter();
    BeginStandingIdle(Owner());
}

void IdleMainState::Execute() {
    if (Owner().IsBallWithThreateningDistance()) Machine()->ChangeState<TendGoalMainState>();
}

void IdleMainState::Exit() {
    KeeperState::Exit();
    EndStandingIdle(Owner());
}

} // namespace penalty
