#pragma once
#include "fsm/BHState.h"
#include "match/management/states/matchstopped/BroadcastCornerKick.h"
#include "match/management/states/matchstopped/BroadcastGoalKick.h"
#include "match/management/states/matchstopped/BroadcastGoalScored.h"
#include "match/management/states/matchstopped/BroadcastHalfTimeStatus.h"
#include "match/management/states/matchstopped/BroadcastNormalTimeIsOver.h"
#include "match/management/states/matchstopped/BroadcastThrowIn.h"
#include "match/management/states/matchstopped/CheckNextMatchStatus.h"
#include "match/management/states/matchstopped/HalfTime.h"
#include "match/management/states/matchstopped/NormalTimeOver.h"
#include "match/management/states/matchstopped/SwitchSides.h"
#include "match/management/states/matchstopped/TriggerMatchOver.h"

namespace matchstates {

// Play has stopped (MatchManager.MatchStatus says why): the teams are told to stop, the stoppage is
// broadcast, and the match goes on to the restart, half time, extra time or the final whistle.
class MatchStoppedMainState : public BHState {
public:
    void AddStates() override {
        AddState<BroadcastCornerKick>();
        AddState<BroadcastGoalKick>();
        AddState<BroadcastGoalScored>();
        AddState<BroadcastHalfTimeStatus>();
        AddState<BroadcastNormalTimeIsOver>();
        AddState<BroadcastThrowIn>();
        AddState<CheckNextMatchStatus>();
        AddState<HalfTime>();
        AddState<NormalTimeOver>();
        AddState<SwitchSides>();
        AddState<TriggerMatchOver>();
        SetInitialState<CheckNextMatchStatus>();
    }

    void Enter() override;
};

} // namespace matchstates
