#pragma once
#include "fsm/BHState.h"
#include "match/management/states/matchon/MatchStoppedMainState.h"
#include "match/management/states/matchon/BroadcastHalfStatus.h"
#include "match/management/states/matchon/BroadcastMatchStatus.h"
#include "match/management/states/matchon/ExhaustHalf.h"
#include "match/management/states/matchon/MatchPausedMainState.h"
#include "match/management/states/matchon/WaitForCornerKickToComplete.h"
#include "match/management/states/matchon/WaitForGoalKickToComplete.h"
#include "match/management/states/matchon/WaitForKickOffToComplete.h"
#include "match/management/states/matchon/WaitForThrowInToComplete.h"

namespace matchstates {

// The match from the first broadcast to the final whistle: broadcasts, restarts, play, stoppages and
// the pause.
class MatchOnMainState : public BHState {
public:
    void AddStates() override {
        AddState<BroadcastHalfStatus>();
        AddState<BroadcastMatchStatus>();
        AddState<ExhaustHalf>();
        AddState<MatchStoppedMainState>();
        AddState<MatchPausedMainState>();
        AddState<WaitForCornerKickToComplete>();
        AddState<WaitForGoalKickToComplete>();
        AddState<WaitForKickOffToComplete>();
        AddState<WaitForThrowInToComplete>();
        SetInitialState<BroadcastMatchStatus>();
    }

    // Binds both teams' stop to OnStopMatch for the rest of the match.
    void Enter() override;

private:
    bool _stopBound = false;
};

} // namespace matchstates
