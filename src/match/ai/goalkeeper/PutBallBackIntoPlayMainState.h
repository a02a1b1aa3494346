#pragma once
#include "fsm/BHState.h"
#include "match/ai/goalkeeper/KickBallMainState.h"
#include "match/ai/goalkeeper/putballbackintoplay/RecoverFromKick.h"
#include "match/ai/goalkeeper/putballbackintoplay/TakeCounterKick.h"

namespace goalkeeper {

// The keeper releases the ball it holds with a throw or a kick to a team-mate.
class PutBallBackIntoPlayMainState : public BHState {
public:
    void AddStates() override {
        AddState<TakeCounterKick>();
        AddState<putballbackintoplay::RecoverFromKick>();
        AddState<KickBallMainState>();
        SetInitialState<TakeCounterKick>();
    }
};

} // namespace goalkeeper
