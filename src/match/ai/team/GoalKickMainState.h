#pragma once
#include "fsm/BHState.h"
#include "match/ai/team/goalkick/DefendGoalKick.h"
#include "match/ai/team/goalkick/PrepareForGoalKick.h"
#include "match/ai/team/goalkick/TakeGoalKick.h"

namespace team {

// A goal kick, for either side.
class GoalKickMainState : public BHState {
public:
    void AddStates() override {
        AddState<DefendGoalKick>();
        AddState<PrepareForGoalKick>();
        AddState<TakeGoalKick>();
        SetInitialState<PrepareForGoalKick>();
    }
};

} // namespace team
