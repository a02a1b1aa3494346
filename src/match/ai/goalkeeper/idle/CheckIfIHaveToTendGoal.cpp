/*
 * Polls the ball's threat to the goal on every update and leaves idling altogether, through the
 * root machine, once it is real.
 */
#include "match/ai/goalkeeper/idle/CheckIfIHaveToTendGoal.h"

#include "match/ai/goalkeeper/GoalKeeperStateSupport.h"
#include "match/ai/goalkeeper/ProtectGoalMainState.h"
#include "match/entities/Player.h"

namespace goalkeeper {

void CheckIfIHaveToTendGoal::Execute() {
    BState::Execute();
    if (OwnerOf(*this).IsBallPositionThreateningGoal()) RootOf(*this).ChangeState<ProtectGoalMainState>();
}

} // namespace goalkeeper
