/*
 * Declares the goal kick as a nested machine that starts in preparation and has automatic, manual
 * and recovery states to move on to.
 */
#pragma once
#include "fsm/BHState.h"
#include "match/ai/goalkeeper/takegoalkick/AutomaticTakeGoalKick.h"
#include "match/ai/goalkeeper/takegoalkick/ManualTakeGoalKick.h"
#include "match/ai/goalkeeper/takegoalkick/PrepareToTakeGoalKick.h"
#include "match/ai/goalkeeper/takegoalkick/RecoverFromKick.h"

namespace goalkeeper {

// Taking a goal kick from the goal-kick spot.
class TakeGoalKickMainState : public BHState {
public:
    void AddStates() override {
        AddState<PrepareToTakeGoalKick>();
        AddState<AutomaticTakeGoalKick>();
        AddState<ManualTakeGoalKick>();
        // The namespace is spelled out because putballbackintoplay has a RecoverFromKick too; the
        // two are different types.
        AddState<takegoalkick::RecoverFromKick>();
        SetInitialState<PrepareToTakeGoalKick>();
    }

    void Enter() override;
    void Exit() override;

private:
    void HandleInstructedToWait();
};

} // namespace goalkeeper
