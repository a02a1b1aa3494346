#pragma once
#include <array>
#include <cstddef>

#include "engine/animation/HumanBodyBones.h"
#include "engine/math/Math.h"

namespace engine {

// The joint angles and offsets that describe one pose of the procedural humanoid. Angles are in
// degrees, offsets in metres, all in the figure's own frame (+z forward, +x right, y up). Keeping a
// pose as a flat list of numbers makes blending two poses a weighted sum.
enum class PoseChannel : std::size_t {
    HipsOffsetX,  // sideways shift of the hips
    HipsOffsetY,  // lift of the hips above their standing height (negative: lower)
    HipsOffsetZ,  // forward shift of the hips
    BodyPitch,    // whole-body lean forward
    BodyRoll,     // whole-body lean to the right
    BodyYaw,      // whole-body turn to the right
    SpinePitch,   // bend of spine and chest forward
    SpineRoll,    // bend to the right
    SpineTwist,   // twist of the chest to the right
    NeckPitch,    // head nod forward
    NeckYaw,      // head turn to the right
    LeftHipPitch,  // thigh forward
    LeftHipRoll,   // thigh outward
    LeftKnee,      // knee bend (shin backwards)
    LeftAnkle,     // toes up
    RightHipPitch,
    RightHipRoll,
    RightKnee,
    RightAnkle,
    LeftShoulderPitch,  // arm forward and up (90 level in front, 180 straight up)
    LeftShoulderRoll,   // arm outward (90 level to the side)
    LeftElbow,          // forearm bend forwards
    RightShoulderPitch,
    RightShoulderRoll,
    RightElbow,
    Plant,        // 1: the lowest foot is kept on the ground; 0: the hips offsets place the body
    Lift,         // metres the whole figure is raised after planting (jumps)
    Count
};

inline constexpr std::size_t kPoseChannelCount = static_cast<std::size_t>(PoseChannel::Count);

struct PoseAngles {
    std::array<float, kPoseChannelCount> values{};

    float& operator[](PoseChannel c) { return values[static_cast<std::size_t>(c)]; }
    float operator[](PoseChannel c) const { return values[static_cast<std::size_t>(c)]; }

    // This pose moved towards `other` by t (0 keeps it, 1 gives other).
    void BlendTowards(const PoseAngles& other, float t) {
        for (std::size_t i = 0; i < kPoseChannelCount; ++i) values[i] += (other.values[i] - values[i]) * t;
    }
    void AddScaled(const PoseAngles& other, float w) {
        for (std::size_t i = 0; i < kPoseChannelCount; ++i) values[i] += other.values[i] * w;
    }
    void Scale(float w) {
        for (float& v : values) v *= w;
    }
};

// The points of the rig in the figure's frame.
using BonePositions = std::array<Vec3, kHumanBoneCount>;

} // namespace engine
