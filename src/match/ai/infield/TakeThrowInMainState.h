#pragma once
#include "fsm/BHState.h"
#include "match/ai/infield/takethrowin/AutomaticTakeThrow.h"
#include "match/ai/infield/takethrowin/PrepareToTakeThrowIn.h"

namespace infield {

// Taking a throw-in: wait on the line, then throw to a free team-mate. The team put the thrower on
// the line before telling him; it sends him home once the ball is on its way.
class TakeThrowInMainState : public BHState {
public:
    void AddStates() override {
        AddState<AutomaticTakeThrow>();
        AddState<PrepareToTakeThrowIn>();
        SetInitialState<PrepareToTakeThrowIn>();
    }

    void Enter() override;
    void Exit() override;

private:
    // The player's wander radius as it was when the throw began.
    float _cachedMaxWonderDistance = 0.0f;
};

} // namespace infield
