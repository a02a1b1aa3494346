#pragma once
#include "engine/math/Math.h"
#include "fsm/BState.h"

namespace infield {

// The run to a place the enclosing state keeps choosing (a support spot, a marking position). The
// enclosing state writes the target and speed; the run picks them up on its next decision tick and
// hands over to the hold once it stands on the target.
class PositioningRun : public BState {
public:
    void Enter() override;
    void Execute() override;
    void ManualExecute() override;
    void Exit() override;

    // Where to run.
    engine::Vec3 SteeringTarget{0, 0, 0};
    // Jog or sprint speed, chosen by the enclosing state.
    float SteeringSpeed = 0.0f;
    // SteeringSpeed is the player's sprint speed: the run animates as a sprint.
    bool IsSprinting = false;

protected:
    // Changes to the sibling that holds the place.
    virtual void ChangeToHold() = 0;

private:
    void Aim();
};

} // namespace infield
