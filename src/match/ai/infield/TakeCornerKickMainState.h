#pragma once
#include "fsm/BHState.h"
#include "match/ai/infield/takecornerkick/AutomaticTakeCornerKick.h"
#include "match/ai/infield/takecornerkick/PrepareToTakeCornerKick.h"
#include "match/ai/infield/takecornerkick/RecoverFromKick.h"

namespace infield {

// Taking a corner: wait for the team to line up, cross the ball, recover. The team put ball and
// taker at the corner before telling him.
class TakeCornerKickMainState : public BHState {
public:
    void AddStates() override {
        AddState<AutomaticTakeCornerKick>();
        AddState<PrepareToTakeCornerKick>();
        AddState<takecornerkick::RecoverFromKick>();
        SetInitialState<PrepareToTakeCornerKick>();
    }

    void Enter() override;
    void Exit() override;

private:
    void HandleInstructedToWait();
};

} // namespace infield
