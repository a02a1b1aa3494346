/*
 * Turns joint angles into the positions of the rig's points and then bends the result towards
 * goals. Pose works outward from the hips, each rotation multiplied onto its parent's, and finally
 * shifts the whole figure to meet the ground; it fills every entry of the RigPose. ReachIK and
 * LookAt edit those points in place, so they come after Pose, which would overwrite their work. No
 * rotation is stored apart from the face direction: the later steps recover lengths and bends from
 * the points themselves.
 */
#include "engine/animation/HumanoidRig.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

using B = HumanBodyBones;
using C = PoseChannel;

constexpr float kSpine = 0.12f;
constexpr float kChest = 0.20f;
constexpr float kNeck = 0.24f;
constexpr float kHead = 0.12f;
constexpr float kShoulderWidth = 0.19f;
constexpr float kShoulderHeight = 0.17f;
constexpr float kHipWidth = 0.09f;
// Hips height 0.98 less 0.06, less thigh 0.43, less shin 0.42 leaves 0.07, which is kAnkleHeight;
// change one of these lengths and straight legs no longer stand without a lift.
constexpr float kHipDrop = 0.06f;
const Vec3 kToeOffset{0.0f, -0.05f, 0.15f};

// How far above the ground each point must stay: the body has thickness around its joints.
constexpr float kClearance[kHumanBoneCount] = {
    0.10f, 0.10f, 0.10f, 0.07f, 0.10f,  // hips, spine, chest, neck, head
    0.06f, 0.04f, 0.03f,                // left shoulder, elbow, hand
    0.06f, 0.04f, 0.03f,                // right shoulder, elbow, hand
    0.08f, 0.05f, 0.05f, 0.02f,         // left hip, knee, ankle, toes
    0.08f, 0.05f, 0.05f, 0.02f};        // right hip, knee, ankle, toes

// A positive Rx tips something upright forward but swings something hanging backward, which is why
// the limb pitches below are negated and the body pitch and the knee are not.
Quat Rx(float degrees) { return glm::angleAxis(degrees * Mathf::Deg2Rad, Vector3::right); }
Quat Ry(float degrees) { return glm::angleAxis(degrees * Mathf::Deg2Rad, Vector3::up); }
// A positive Rz moves something hanging towards +x, so a limb's roll times side (-1 left, 1 right)
// goes outward on both sides.
Quat Rz(float degrees) { return glm::angleAxis(degrees * Mathf::Deg2Rad, Vector3::forward); }

// The tip is LastBone for a hand, which is how ReachIK tells a hand from a foot.
struct LimbBones {
    B root, mid, end, tip;
};

LimbBones LimbOf(AvatarIKGoal goal) {
    switch (goal) {
    case AvatarIKGoal::LeftFoot: return {B::LeftUpperLeg, B::LeftLowerLeg, B::LeftFoot, B::LeftToes};
    case AvatarIKGoal::RightFoot: return {B::RightUpperLeg, B::RightLowerLeg, B::RightFoot, B::RightToes};
    case AvatarIKGoal::LeftHand: return {B::LeftUpperArm, B::LeftLowerArm, B::LeftHand, B::LastBone};
    case AvatarIKGoal::RightHand: return {B::RightUpperArm, B::RightLowerArm, B::RightHand, B::LastBone};
    }
    return {B::LeftUpperArm, B::LeftLowerArm, B::LeftHand, B::LastBone};
}

void Leg(RigPose& out, const Quat& legs, const Quat& pelvis, const Vec3& hips, float side, float pitch, float roll,
         float knee, float ankle, B hipBone, B kneeBone, B ankleBone, B toeBone) {
    const Vec3 hipJoint = hips + pelvis * Vec3{side * kHipWidth, -kHipDrop, 0.0f};
    const Quat thigh = legs * Rx(-pitch) * Rz(side * roll);
    const Vec3 kneePoint = hipJoint + thigh * Vec3{0.0f, -HumanoidRig::kThigh, 0.0f};
    const Quat shin = thigh * Rx(knee);
    const Vec3 anklePoint = kneePoint + shin * Vec3{0.0f, -HumanoidRig::kShin, 0.0f};
    const Quat foot = shin * Rx(-ankle);
    out[hipBone] = hipJoint;
    out[kneeBone] = kneePoint;
    out[ankleBone] = anklePoint;
    out[toeBone] = anklePoint + foot * kToeOffset;
}

void Arm(RigPose& out, const Quat& chest, const Vec3& chestPoint, float side, float pitch, float roll, float elbow,
         B shoulderBone, B elbowBone, B handBone) {
    const Vec3 shoulder = chestPoint + chest * Vec3{side * kShoulderWidth, kShoulderHeight, 0.0f};
    const Quat upper = chest * Rx(-pitch) * Rz(side * roll);
    const Vec3 elbowPoint = shoulder + upper * Vec3{0.0f, -HumanoidRig::kUpperArm, 0.0f};
    const Quat lower = upper * Rx(-elbow);
    out[shoulderBone] = shoulder;
    out[elbowBone] = elbowPoint;
    out[handBone] = elbowPoint + lower * Vec3{0.0f, -HumanoidRig::kForearm, 0.0f};
}

} // namespace

void HumanoidRig::Pose(const PoseAngles& a, RigPose& out) {
    const Vec3 hips{a[C::HipsOffsetX], kHipsHeight + a[C::HipsOffsetY], a[C::HipsOffsetZ]};
    const Quat body = Ry(a[C::BodyYaw]) * Rx(a[C::BodyPitch]) * Rz(-a[C::BodyRoll]);
    // Half the bend, applied once at the spine and again at the chest: a SpinePitch of 20 tilts
    // the spine by 10 and the chest by 20.
    const Quat bend = Ry(0.5f * a[C::SpineTwist]) * Rx(0.5f * a[C::SpinePitch]) * Rz(-0.5f * a[C::SpineRoll]);
    const Quat spine = body * bend;
    const Quat chest = spine * bend;
    const Vec3 spinePoint = hips + body * Vec3{0.0f, kSpine, 0.0f};
    const Vec3 chestPoint = spinePoint + spine * Vec3{0.0f, kChest, 0.0f};
    const Vec3 neckPoint = chestPoint + chest * Vec3{0.0f, kNeck, 0.0f};
    const Quat head = chest * Ry(a[C::NeckYaw]) * Rx(a[C::NeckPitch]);
    out[B::Hips] = hips;
    out[B::Spine] = spinePoint;
    out[B::Chest] = chestPoint;
    out[B::Neck] = neckPoint;
    out[B::Head] = neckPoint + head * Vec3{0.0f, kHead, 0.0f};
    out.headForward = head * Vector3::forward;

    // A planted figure keeps its feet level with the ground whatever the leg angles, within what an
    // ankle can do; an airborne or lying one lets them follow the shins.
    const float plant = std::clamp(a[C::Plant], 0.0f, 1.0f);
    // Cancels the sum of the leg's pitches: hip 22 and knee 28 leave the shin 6 back, so a planted
    // ankle gets 6. Hip 0 and knee 60 would need 60 but get 30, and the toes point 30 down.
    auto levelFoot = [&](float hipPitch, float knee) { return plant * std::clamp(knee - hipPitch, -30.0f, 30.0f); };
    // Standing, the legs are measured from the vertical and a leaning body does not swing them;
    // lying or in the air they turn with the body.
    const float loose = 1.0f - plant;
    const Quat legs = Ry(a[C::BodyYaw]) * Rx(loose * a[C::BodyPitch]) * Rz(-loose * a[C::BodyRoll]);
    Leg(out, legs, body, hips, -1.0f, a[C::LeftHipPitch], a[C::LeftHipRoll], a[C::LeftKnee],
        a[C::LeftAnkle] + levelFoot(a[C::LeftHipPitch], a[C::LeftKnee]), B::LeftUpperLeg, B::LeftLowerLeg, B::LeftFoot,
        B::LeftToes);
    Leg(out, legs, body, hips, 1.0f, a[C::RightHipPitch], a[C::RightHipRoll], a[C::RightKnee],
        a[C::RightAnkle] + levelFoot(a[C::RightHipPitch], a[C::RightKnee]), B::RightUpperLeg, B::RightLowerLeg,
        B::RightFoot, B::RightToes);
    Arm(out, chest, chestPoint, -1.0f, a[C::LeftShoulderPitch], a[C::LeftShoulderRoll], a[C::LeftElbow], B::LeftUpperArm,
        B::LeftLowerArm, B::LeftHand);
    Arm(out, chest, chestPoint, 1.0f, a[C::RightShoulderPitch], a[C::RightShoulderRoll], a[C::RightElbow],
        B::RightUpperArm, B::RightLowerArm, B::RightHand);

    // Standing poses keep the supporting foot on the ground, whatever the knees do.
    const float lowestAnkle = std::min(out[B::LeftFoot].y, out[B::RightFoot].y);
    // With Plant at 1 this cancels HipsOffsetY, since the feet move with the hips; the offset only
    // shows as Plant falls. Lift is added on top and so still raises a planted figure.
    float lift = plant * (kAnkleHeight - lowestAnkle) + a[C::Lift];
    // And nothing sinks into the ground.
    float sink = 0.0f;
    // Takes the deepest shortfall over all points; starting from 0 it can raise the figure but not
    // lower it. One shared shift keeps the pose's shape.
    for (std::size_t i = 0; i < kHumanBoneCount; ++i) sink = std::max(sink, kClearance[i] - (out.bones[i].y + lift));
    lift += sink;
    for (Vec3& p : out.bones) p.y += lift;
}

void HumanoidRig::ReachIK(RigPose& pose, AvatarIKGoal goal, const Vec3& goalPosition, float weight,
                          const Quat& goalRotation, float rotationWeight) {
    weight = std::clamp(weight, 0.0f, 1.0f);
    rotationWeight = std::clamp(rotationWeight, 0.0f, 1.0f);
    if (weight <= 0.0f && rotationWeight <= 0.0f) return;
    const LimbBones limb = LimbOf(goal);
    const Vec3 root = pose[limb.root];
    const Vec3 mid = pose[limb.mid];
    const Vec3 end = pose[limb.end];
    const bool isFoot = limb.tip != B::LastBone;
    // Taken before the ankle moves, so an unrotated foot travels with it and keeps its direction.
    const Vec3 tipOffset = isFoot ? pose[limb.tip] - end : Vector3::zero;

    if (weight > 0.0f) {
        const float upper = glm::length(mid - root);
        const float lower = glm::length(end - mid);
        const Vec3 target = end + (goalPosition - end) * weight;
        const Vec3 toTarget = target - root;
        const float length = glm::length(toTarget);
        if (length > 1e-5f) {
            const Vec3 dir = toTarget / length;
            // Just short of full stretch and just over full fold, so a bend remains. Thigh 0.43
            // and shin 0.42 reach at most 0.8499; a farther goal leaves the foot on the line
            // towards it.
            const float reach = std::clamp(length, std::abs(upper - lower) + 1e-4f, (upper + lower) * 0.9999f);
            // Keep the bend in the plane the limb already bends in; a straight limb bends the
            // natural way (knees forward, elbows back and down).
            Vec3 bend = (mid - root) - dir * glm::dot(mid - root, dir);
            if (glm::dot(bend, bend) < 1e-10f) {
                const Vec3 hint = isFoot ? Vec3{0.0f, 0.0f, 1.0f} : Vec3{0.0f, -0.3f, -1.0f};
                bend = hint - dir * glm::dot(hint, dir);
                // The hint itself can lie along the limb, as with a leg pointing straight ahead;
                // then it bends sideways.
                if (glm::dot(bend, bend) < 1e-10f) bend = Vec3{1.0f, 0.0f, 0.0f} - dir * dir.x;
            }
            bend = glm::normalize(bend);
            // Law of cosines: how far along the line to the goal the middle joint sits. For
            // lengths 0.43 and 0.42 and a reach of 0.60 it gives 0.307, and the sideways distance
            // out is 0.301.
            const float along = (upper * upper - lower * lower + reach * reach) / (2.0f * reach);
            const float out = std::sqrt(std::max(0.0f, upper * upper - along * along));
            pose[limb.mid] = root + dir * along + bend * out;
            pose[limb.end] = root + dir * reach;
        }
    }
    if (isFoot) {
        Vec3 offset = tipOffset;
        if (rotationWeight > 0.0f) {
            const Vec3 wanted = goalRotation * kToeOffset;
            offset = offset + (wanted - offset) * rotationWeight;
            const float len = glm::length(offset);
            // A mix of two directions comes out shorter, so it is stretched back to the foot's
            // length.
            if (len > 1e-6f) offset *= glm::length(kToeOffset) / len;
        }
        pose[limb.tip] = pose[limb.end] + offset;
    }
}

void HumanoidRig::LookAt(RigPose& pose, const Vec3& target, float weight, float clampWeight) {
    weight = std::clamp(weight, 0.0f, 1.0f);
    if (weight <= 0.0f) return;
    const Vec3 head = pose[B::Head];
    const Vec3 neck = pose[B::Neck];
    const Vec3 toTarget = Vector3::Normalized(target - head);
    if (toTarget == Vector3::zero) return;
    const Vec3 facing = Vector3::Normalized(pose.headForward);
    const float angle = Vector3::Angle(facing, toTarget);
    const float limit = 180.0f * (1.0f - std::clamp(clampWeight, 0.0f, 1.0f));
    // The limit applies before the weight: a target 120 degrees away with limit 90 and weight 0.5
    // turns 45.
    const float turn = std::min(angle, limit) * weight;
    Vec3 axis = glm::cross(facing, toTarget);
    // Also leaves the head alone when the target is straight behind, where the cross product
    // vanishes and gives no axis.
    if (turn <= 1e-4f || glm::dot(axis, axis) < 1e-12f) return;
    const Quat q = glm::angleAxis(turn * Mathf::Deg2Rad, glm::normalize(axis));
    pose[B::Head] = neck + q * (head - neck);
    pose.headForward = q * facing;
}

} // namespace engine
