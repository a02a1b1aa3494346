/*
 * Registers the goalkeeper's top-level states with the machine and picks the one it starts in.
 * From there the states switch among themselves, naming the next one by type in ChangeState on the
 * root machine.
 */
#include "match/ai/goalkeeper/GoalKeeperFSM.h"

#include "match/ai/goalkeeper/ChaseBallMainState.h"
#include "match/ai/goalkeeper/GoToHomeMainState.h"
#include "match/ai/goalkeeper/IdleMainState.h"
#include "match/ai/goalkeeper/InitMainState.h"
#include "match/ai/goalkeeper/InteractWithBallMainState.h"
#include "match/ai/goalkeeper/InterceptShotMainState.h"
#include "match/ai/goalkeeper/KickBallMainState.h"
#include "match/ai/goalkeeper/ProtectGoalMainState.h"
#include "match/ai/goalkeeper/PutBallBackIntoPlayMainState.h"
#include "match/ai/goalkeeper/TakeGoalKickMainState.h"
#include "match/ai/goalkeeper/WaitMainState.h"

void GoalKeeperFSM::AddStates() {
    MonoFSM<Player>::AddStates();

    // A main state has to be added here before another state can change to it.
    AddState<goalkeeper::ChaseBallMainState>();
    AddState<goalkeeper::GoToHomeMainState>();
    AddState<goalkeeper::IdleMainState>();
    AddState<goalkeeper::InitMainState>();
    AddState<goalkeeper::InterceptShotMainState>();
    AddState<goalkeeper::InteractWithBallMainState>();
    AddState<goalkeeper::KickBallMainState>();
    AddState<goalkeeper::PutBallBackIntoPlayMainState>();
    AddState<goalkeeper::TakeGoalKickMainState>();
    AddState<goalkeeper::ProtectGoalMainState>();
    AddState<goalkeeper::WaitMainState>();
    // The start state only leaves for WaitMainState, on the team's instruction to wait.
    SetInitialState<goalkeeper::InitMainState>();
}
