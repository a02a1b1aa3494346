#pragma once
#include "engine/animation/HumanBodyBones.h"
#include "engine/animation/HumanoidPose.h"
#include "engine/math/Math.h"

namespace engine {

// The points of the figure and where its face looks, in the figure's own frame.
struct RigPose {
    BonePositions bones{};
    Vec3 headForward{0, 0, 1};

    Vec3& operator[](HumanBodyBones b) { return bones[BoneIndex(b)]; }
    const Vec3& operator[](HumanBodyBones b) const { return bones[BoneIndex(b)]; }
};

// The procedural humanoid: a 1.8 m figure standing on y = 0, facing +z. Joint angles become points
// by forward kinematics; hands and feet can then be pulled to goals by two-bone inverse kinematics
// and the head turned towards a point.
class HumanoidRig {
public:
    static constexpr float kHipsHeight = 0.98f;
    static constexpr float kAnkleHeight = 0.07f;
    static constexpr float kThigh = 0.43f;
    static constexpr float kShin = 0.42f;
    static constexpr float kUpperArm = 0.29f;
    static constexpr float kForearm = 0.30f;

    // Joint angles to points, with the lowest foot put on the ground as far as the pose plants it
    // and nothing left below the ground.
    static void Pose(const PoseAngles& angles, RigPose& out);

    // Pulls a hand or foot towards goalPosition (figure frame) by weight in [0, 1], keeping the
    // limb's lengths and its bend direction. A foot's toes follow its rotation goal by
    // rotationWeight.
    static void ReachIK(RigPose& pose, AvatarIKGoal goal, const Vec3& goalPosition, float weight,
                        const Quat& goalRotation, float rotationWeight);

    // Turns the head towards target (figure frame) by weight; clampWeight 0 lets it turn all the way,
    // 1 not at all, 0.5 at most 90 degrees.
    static void LookAt(RigPose& pose, const Vec3& target, float weight, float clampWeight);
};

} // namespace engine
