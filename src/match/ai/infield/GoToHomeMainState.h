#pragma once
#include "fsm/BHState.h"
#include "match/ai/infield/gotohome/SteerToHome.h"
#include "match/ai/infield/gotohome/WaitAtHome.h"

namespace infield {

// Walking back to the home position the team keeps moving with the ball, then waiting there.
class GoToHomeMainState : public BHState {
public:
    void AddStates() override {
        AddState<SteerToHome>();
        AddState<WaitAtHome>();
        SetInitialState<SteerToHome>();
    }
};

} // namespace infield
