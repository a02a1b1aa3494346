#pragma once
#include "fsm/BHState.h"
#include "match/ai/infield/receiveball/SteerToReceiveTarget.h"
#include "match/ai/infield/receiveball/WaitForBallAtReceiveTarget.h"

namespace infield {

// A pass is on its way: run to where it arrives and wait for it.
class ReceiveBallMainState : public BHState {
public:
    void AddStates() override {
        AddState<SteerToReceiveTarget>();
        AddState<WaitForBallAtReceiveTarget>();
        SetInitialState<SteerToReceiveTarget>();
    }
};

} // namespace infield
