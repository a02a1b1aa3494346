#pragma once
#include "match/ai/team/SetPieceMainState.h"
#include "match/ai/team/goalkick/DefendGoalKick.h"
#include "match/ai/team/goalkick/PrepareForGoalKick.h"
#include "match/ai/team/goalkick/TakeGoalKick.h"

namespace team {

// A goal kick, for either side: the taking side's keeper kicks from the goal-kick spot, the other
// side lines up further up the pitch.
class GoalKickMainState : public SetPieceMainState {
public:
    void AddStates() override {
        AddState<DefendGoalKick>();
        AddState<PrepareForGoalKick>();
        AddState<TakeGoalKick>();
        SetInitialState<PrepareForGoalKick>();
    }
};

} // namespace team
