/*
 * Registers the five states the keeper's machine can be in and starts it in idle. Awake fetches
 * the keeper from the same object.
 */
#include "penalty/GoalKeeperFSM.h"

#include "engine/scene/GameObject.h"
#include "penalty/GoalKeeper.h"
#include "penalty/goalkeeper/IdleMainState.h"
#include "penalty/goalkeeper/IgnoreShotMainState.h"
#include "penalty/goalkeeper/InterceptShotMainState.h"
#include "penalty/goalkeeper/PunchBallMainState.h"
#include "penalty/goalkeeper/TendGoalMainState.h"

namespace penalty {

void GoalKeeperFSM::Awake() { Owner = gameObject().GetComponent<GoalKeeper>(); }

void GoalKeeperFSM::AddStates() {
    AddState<PunchBallMainState>();
    AddState<IdleMainState>();
    AddState<IgnoreShotMainState>();
    AddState<InterceptShotMainState>();
    AddState<TendGoalMainState>();
    // IdleMainState is also the state GoalKeeperAnimationEvents returns to, so it has to stay
    // among those added above.
    SetInitialState<IdleMainState>();
}

} // namespace penalty
