#pragma once
#include "fsm/BState.h"

namespace infield {

// Plays the pass animation and kicks the stored pass at its kick moment (the animation event). A
// tackle cannot stop a kick already under way.
class PassBall : public BState {
public:
    void Enter() override;
    void Exit() override;

private:
    void HandleInstructedToInteractWithBall();
};

} // namespace infield
