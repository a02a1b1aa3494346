#pragma once
#include "fsm/BState.h"

namespace infield {

// Plays the shot animation and takes the stored shot at its kick moment (the animation event).
class ShootBall : public BState {
public:
    void Enter() override;
    void Exit() override;

private:
    void HandleInstructedToInteractWithBall();
};

} // namespace infield
