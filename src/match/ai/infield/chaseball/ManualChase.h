#pragma once
#include "engine/math/Math.h"
#include "fsm/BState.h"

namespace infield {

// The user's chase: the stick steers (the player runs forward and turns towards the stick), and
// holding the pass button sends the player to the ball by itself. The ball is taken, or its holder
// tackled, on reaching it.
class ManualChase : public BState {
public:
    void Enter() override;
    void Execute() override;
    void Exit() override;

    // The ball's position while the player runs to it by itself.
    engine::Vec3 SteeringTarget{0, 0, 0};

private:
    // Takes or tackles for the ball when it is within reach; true when the player left the chase.
    bool TryToTakeBall();
    void AimAtBall();
    // Jog or sprint by the "Sprint" button, moving and turning, with the run animation to match.
    void RunAtChosenPace();

    // The user holds the pass button: run to the ball by itself.
    bool _updateLogic = false;
};

} // namespace infield
