/*
 * Turns a joint into printable text by using its enum value as an index, so the names must stay in
 * the enum's order.
 */
#include "engine/animation/HumanBodyBones.h"

namespace engine {

std::string_view BoneName(HumanBodyBones bone) {
    static constexpr std::string_view kNames[kHumanBoneCount] = {
        "Hips",          "Spine",         "Chest",        "Neck",          "Head",
        "LeftUpperArm",  "LeftLowerArm",  "LeftHand",     "RightUpperArm", "RightLowerArm",
        "RightHand",     "LeftUpperLeg",  "LeftLowerLeg", "LeftFoot",      "LeftToes",
        "RightUpperLeg", "RightLowerLeg", "RightFoot",    "RightToes"};
    const auto i = BoneIndex(bone);
    // LastBone equals the table size, so it reads None.
    return i < kHumanBoneCount ? kNames[i] : std::string_view("None");
}

} // namespace engine
