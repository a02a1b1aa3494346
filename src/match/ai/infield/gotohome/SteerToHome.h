#pragma once
#include "engine/math/Math.h"
#include "fsm/BState.h"

namespace infield {

// Walks to the current home position, following it as the team moves it.
class SteerToHome : public BState {
public:
    void Enter() override;
    void Execute() override;
    void ManualExecute() override;
    void Exit() override;

    // Where the player is walking to.
    engine::Vec3 SteeringTarget{0, 0, 0};

private:
    void AimAtHome();
};

} // namespace infield
