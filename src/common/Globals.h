#pragma once
#include <string>

// Gameplay constants shared by players, goalkeepers and the pitch.
struct Globals {
    // A goalkeeper catches a ball no faster than this (m/s); anything faster he can only parry.
    static constexpr float MaxBallCatchableVelocity = 30.0f;
    // A goalkeeper farther than this from his goal (m) has wandered too far from it.
    static constexpr float MaxWanderDistanceFromGoal = 30.0f;
    // Seconds between re-evaluations while a goalkeeper protects his goal.
    static constexpr float MaxProtectGoalWaitTime = 1.0f;
    // Seconds a player or goalkeeper stays in recovery after kicking the ball.
    static constexpr float RecoverFromKickWaitTime = 0.5f;
    // Physics layer of the penalty-area trigger volumes.
    static inline const std::string EighteenAreaLayerMask{"EighteenArea"};
};
