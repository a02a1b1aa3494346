#pragma once
#include "fsm/BHState.h"
#include "match/ai/infield/chaseball/AutomaticChase.h"
#include "match/ai/infield/chaseball/ChooseChaseType.h"
#include "match/ai/infield/chaseball/ManualChase.h"

namespace infield {

// Runs at the ball: on its own for a computer player, under the stick for the user's player.
class ChaseBallMainState : public BHState {
public:
    void AddStates() override {
        AddState<AutomaticChase>();
        AddState<ChooseChaseType>();
        AddState<ManualChase>();
        SetInitialState<ChooseChaseType>();
    }

    void Enter() override;
    void ManualExecute() override;
    void Exit() override;

private:
    void HandleInstructedToWait();
    void HandleIsNoLongerClosestPlayerToBall();
};

} // namespace infield
