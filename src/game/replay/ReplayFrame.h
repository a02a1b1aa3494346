#pragma once
#include <array>
#include <cstddef>

#include "engine/animation/HumanoidRig.h"
#include "engine/math/Math.h"
#include "engine/render/TrailRenderer.h"

// One frame of the match as the drawing needs it, taken live and drawn again in a replay: every
// player's rig, the markers on the grass, the ball with its trail, the broadcast camera, and the
// score and clock shown. Plain fixed-size data, so a ring of them is made once and refilled.
struct ReplayPlayerPose {
    // The rig root's frame and the joints in it (as the animator posed them that frame), and where
    // the face looked, in the world.
    engine::Mat4 rigRoot{1.0f};
    engine::RigPose pose;
    engine::Vec3 headForward{0, 0, 1};
    // The player's own object: where he stands and faces (his marker ring).
    engine::Vec3 feet{0, 0, 0};
    engine::Vec3 forward{0, 0, 1};
    // Which way the arrow of the user's stick points.
    engine::Vec3 arrowForward{0, 0, 1};
    bool drawn = false;
    bool controlRing = false;
    bool directionArrow = false;

    // The joints in the world, as the animator's GetBoneWorldPositions gave them that frame.
    void WorldBones(engine::BonePositions& out) const {
        for (std::size_t i = 0; i < out.size(); ++i) out[i] = engine::Vec3(rigRoot * engine::Vec4(pose.bones[i], 1.0f));
    }
};

struct ReplayBallPose {
    engine::Vec3 centre{0, 0, 0};
    float radius = 0.0f;
    engine::Quat spin{1, 0, 0, 0};
    bool drawn = false;
    int trailCount = 0;
    std::array<engine::Vec3, engine::TrailRenderer::kCapacity> trail{};
    std::array<float, engine::TrailRenderer::kCapacity> trailWidths{};
};

struct ReplayFrame {
    // More than the 22 of a match, so a side with a substitute on still fits.
    static constexpr std::size_t kMaxPlayers = 24;

    // Game seconds (Time::time) and the frame number when it was taken.
    double matchTime = 0.0;
    long frameNumber = 0;
    std::array<ReplayPlayerPose, kMaxPlayers> players{};
    int playerCount = 0;
    ReplayBallPose ball;
    engine::Vec3 cameraPosition{0, 0, 0};
    engine::Quat cameraRotation{1, 0, 0, 0};
    int homeGoals = 0, awayGoals = 0;
    int minutes = 0, seconds = 0;
    // The player who touched the ball last (an index into players), or -1.
    int lastTouch = -1;
};
