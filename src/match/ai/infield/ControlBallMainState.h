#pragma once
#include "fsm/BHState.h"
#include "match/ai/infield/controlball/AutomaticControl.h"
#include "match/ai/infield/controlball/ChooseControlType.h"
#include "match/ai/infield/controlball/ManualControl.h"

namespace infield {

// On the ball: dribble and decide to pass or shoot, or leave those choices to the user. The ball
// sits at the player's feet, kinematic, for as long as he has it.
class ControlBallMainState : public BHState {
public:
    void AddStates() override {
        AddState<AutomaticControl>();
        AddState<ChooseControlType>();
        AddState<ManualControl>();
        SetInitialState<ChooseControlType>();
    }

    void Enter() override;
    void Execute() override;
    void Exit() override;

private:
    void HandleTackled();
    void HandleInstructedToWait();
};

} // namespace infield
