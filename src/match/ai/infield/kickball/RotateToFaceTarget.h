#pragma once
#include "engine/math/Math.h"
#include "fsm/BState.h"

namespace infield {

// Turns to face the kick target before the kick, keeping the ball at the feet. A turn that takes
// too long is given up: the player dribbles on and decides again.
class RotateToFaceTarget : public BState {
public:
    void Enter() override;
    void Execute() override;
    void Exit() override;

    // Time left to turn.
    float waitTime = 0.0f;

private:
    void HandleTackled();

    engine::Vec3 _kickTarget{0, 0, 0};
};

} // namespace infield
