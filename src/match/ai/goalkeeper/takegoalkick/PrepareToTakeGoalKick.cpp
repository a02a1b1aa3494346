/*
 * Keeps the ball still on the goal-kick spot while a countdown runs, then hands over to the
 * automatic kick, which goes on holding it there until the strike.
 */
#include "match/ai/goalkeeper/takegoalkick/PrepareToTakeGoalKick.h"

#include "engine/time/Time.h"
#include "match/ai/goalkeeper/GoalKeeperStateSupport.h"
#include "match/ai/goalkeeper/takegoalkick/AutomaticTakeGoalKick.h"
#include "match/entities/Ball.h"

namespace goalkeeper {

void PrepareToTakeGoalKick::Execute() {
    BState::Execute();
    if (Ball* ball = TheBall()) AutomaticTakeGoalKick::HoldBallOnSpot(*ball);
    waitTime -= engine::Time::deltaTime;
    if (waitTime <= 0.0f) Machine()->ChangeState<AutomaticTakeGoalKick>();
}

} // namespace goalkeeper
