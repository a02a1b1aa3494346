#pragma once
#include <cstddef>
#include <string_view>

namespace engine {

// The joints of the procedural humanoid, named as a humanoid avatar names them. Each is a point of
// the rig: the upper arm is the shoulder joint, the lower arm the elbow, the upper leg the hip
// joint, the lower leg the knee, the foot the ankle and the toes the tip of the foot.
enum class HumanBodyBones {
    Hips,
    Spine,
    Chest,
    Neck,
    Head,
    LeftUpperArm,
    LeftLowerArm,
    LeftHand,
    RightUpperArm,
    RightLowerArm,
    RightHand,
    LeftUpperLeg,
    LeftLowerLeg,
    LeftFoot,
    LeftToes,
    RightUpperLeg,
    RightLowerLeg,
    RightFoot,
    RightToes,
    LastBone
};

inline constexpr std::size_t kHumanBoneCount = static_cast<std::size_t>(HumanBodyBones::LastBone);

inline constexpr std::size_t BoneIndex(HumanBodyBones bone) { return static_cast<std::size_t>(bone); }

// The hands and feet that inverse kinematics can pull towards a goal.
enum class AvatarIKGoal { LeftFoot, RightFoot, LeftHand, RightHand };

inline constexpr std::size_t kIKGoalCount = 4;

std::string_view BoneName(HumanBodyBones bone);

} // namespace engine
