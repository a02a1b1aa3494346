#pragma once
#include "engine/math/Math.h"
#include "fsm/BState.h"

namespace goalkeeper {

// Walks to the home position, following it as the team moves it.
class SteerToHome : public BState {
public:
    void Enter() override;
    void Execute() override;
    void ManualExecute() override;

    // The home position being walked to.
    engine::Vec3 SteeringTarget{0, 0, 0};

private:
    void AimAtHome();
};

} // namespace goalkeeper
