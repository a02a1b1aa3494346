#pragma once
#include <array>
#include <cstddef>

#include "engine/animation/HumanoidRig.h"
#include "engine/math/Math.h"
#include "engine/render/TrailRenderer.h"

class Ball;
class Player;

// What the drawing needs of a footballer in one frame, taken from the scene: his rig, his markers on
// the grass. The painter draws the live match from it, and a goal's replay keeps it, so what a
// replay shows is taken exactly as the live picture was. Plain fixed-size data.
struct PlayerPose {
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

    // Fills `out` from the player as he stands now; `drawn` is false for one without an animator or
    // out of the scene.
    static void Take(const Player& player, PlayerPose& out);

    // The joints in the world, as the animator's GetBoneWorldPositions gives them.
    void WorldBones(engine::BonePositions& out) const {
        for (std::size_t i = 0; i < out.size(); ++i) out[i] = engine::Vec3(rigRoot * engine::Vec4(pose.bones[i], 1.0f));
    }
};

// The same for the ball: where it is, how its model is turned, and the trail behind it.
struct BallPose {
    engine::Vec3 centre{0, 0, 0};
    float radius = 0.0f;
    engine::Quat spin{1, 0, 0, 0};
    bool drawn = false;
    int trailCount = 0;
    std::array<engine::Vec3, engine::TrailRenderer::kCapacity> trail{};
    std::array<float, engine::TrailRenderer::kCapacity> trailWidths{};

    static void Take(const Ball& ball, BallPose& out);
};
