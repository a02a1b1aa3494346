/*
 * Branches as soon as idling begins: HasBall, set by a scoop or a caught dive, picks between
 * holding the ball and watching the goal.
 */
#include "match/ai/goalkeeper/idle/CheckIfHasBall.h"

#include "match/ai/goalkeeper/GoalKeeperStateSupport.h"
#include "match/ai/goalkeeper/idle/CheckIfIHaveToTendGoal.h"
#include "match/ai/goalkeeper/idle/HoldBall.h"
#include "match/entities/Player.h"

namespace goalkeeper {

void CheckIfHasBall::Enter() {
    BState::Enter();
    if (OwnerOf(*this).HasBall) Machine()->ChangeState<HoldBall>();
    else Machine()->ChangeState<CheckIfIHaveToTendGoal>();
}

} // namespace goalkeeper
