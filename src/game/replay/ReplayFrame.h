#pragma once
#include <array>
#include <cstddef>

#include "engine/math/Math.h"
#include "game/render/MatchPoses.h"

// One frame of the match as the drawing needs it, taken live and drawn again in a replay: every
// player's pose, the ball's, the broadcast camera, and the score and clock shown. Plain fixed-size
// data, so a ring of them is made once and refilled.
struct ReplayFrame {
    // More than the 22 of a match, so a side with a substitute on still fits.
    static constexpr std::size_t kMaxPlayers = 24;

    // Game seconds (Time::time) and the frame number when it was taken.
    double matchTime = 0.0;
    long frameNumber = 0;
    std::array<PlayerPose, kMaxPlayers> players{};
    int playerCount = 0;
    BallPose ball;
    engine::Vec3 cameraPosition{0, 0, 0};
    engine::Quat cameraRotation{1, 0, 0, 0};
    int homeGoals = 0, awayGoals = 0;
    int minutes = 0, seconds = 0;
    // The player who touched the ball last (an index into players), or -1.
    int lastTouch = -1;
};
