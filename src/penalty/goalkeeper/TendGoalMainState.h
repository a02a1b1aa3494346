#pragma once
#include "engine/math/Math.h"
#include "penalty/goalkeeper/KeeperState.h"

namespace penalty {

// Shuffling a few metres off the line to stay between the ball and the goal, re-positioning every
// (1 − skill) × 2 seconds (0.2 s for a perfect keeper) with a wander of up to 1 − skill metres, and
// waiting for the shot.
class TendGoalMainState : public KeeperState {
public:
    float _timeSinceLastUpdate = 0.0f;
    engine::Vec3 _steeringTarget{0, 0, 0};
    engine::Vec3 _prevBallPosition{1000, 1000, 1000};

    void Enter() override;
    void Execute() override;
    void Exit() override;

    void Instance_OnBallLaunched(float flightTime, float velocity, engine::Vec3 initial, engine::Vec3 target);

private:
    void Reposition(const engine::Vec3& ballGroundPoint);
};

} // namespace penalty
