/*
 * Registers the team's main states and starts the machine in InitMainState, after taking the tick
 * period from the owning team. The states later change to one another by type, as WaitMainState
 * does for each restart, so a type they change to has to be registered here.
 */
#include "match/ai/team/TeamFSM.h"

#include "match/ai/team/AttackMainState.h"
#include "match/ai/team/CornerKickMainState.h"
#include "match/ai/team/CounterKickMainState.h"
#include "match/ai/team/DefendMainState.h"
#include "match/ai/team/GoalKickMainState.h"
#include "match/ai/team/InitMainState.h"
#include "match/ai/team/KickOffMainState.h"
#include "match/ai/team/ThrowInMainState.h"
#include "match/ai/team/WaitMainState.h"

void TeamFSM::AddStates() {
    // A host without its team (a broken scene) keeps its own tick period rather than failing here.
    if (Owner) SetUpdateFrequency(Owner->AiUpdateFrequency());

    AddState<team::AttackMainState>();
    AddState<team::CornerKickMainState>();
    AddState<team::CounterKickMainState>();
    AddState<team::GoalKickMainState>();
    AddState<team::InitMainState>();
    AddState<team::DefendMainState>();
    AddState<team::KickOffMainState>();
    AddState<team::ThrowInMainState>();
    AddState<team::WaitMainState>();
    SetInitialState<team::InitMainState>();
}
