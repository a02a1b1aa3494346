#pragma once
#include "engine/math/Math.h"
#include "fsm/BState.h"

namespace infield {

// Standing on the chosen place, watching the ball, until the enclosing state moves the place.
class PositioningHold : public BState {
public:
    void Enter() override;
    void Execute() override;
    void ManualExecute() override;
    void Exit() override;

    // The place being held, kept up to date by the enclosing state.
    engine::Vec3 SteeringTarget{0, 0, 0};

protected:
    // Changes to the sibling that runs to the place.
    virtual void ChangeToRun() = 0;
};

} // namespace infield
