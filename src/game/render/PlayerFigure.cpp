/*
 * Turns one set of posed joint positions into the pieces of a drawn body: cylinders, spheres and
 * stretched unit spheres, each tagged with the body part that picks its colour. Build starts with
 * the torso, whose frame also steers the pelvis and backs up the head's directions, then fills the
 * limb and joint arrays through two running counters. Each call overwrites every slot, so one
 * figure can be reused from frame to frame.
 */
#include "game/render/PlayerFigure.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/HumanBodyBones.h"

namespace {

using engine::HumanBodyBones;
using engine::Vec3;
using engine::Vec4;
using B = HumanBodyBones;
using Part = PlayerFigure::Part;

// Thicknesses of the pieces, metres.
constexpr float kNeckRadius = 0.05f;
constexpr float kSleeveRadius = 0.055f;
constexpr float kUpperArmRadius = 0.048f;
constexpr float kForearmRadius = 0.042f;
constexpr float kHandRadius = 0.048f;
constexpr float kShortsLegRadius = 0.088f;
constexpr float kThighRadius = 0.07f;
constexpr float kKneeRadius = 0.062f;
constexpr float kShinRadius = 0.058f;
constexpr float kAnkleRadius = 0.05f;
constexpr float kBootRadius = 0.042f;
constexpr float kShoulderRadius = 0.058f;
constexpr float kHeadRadius = 0.11f;
// How much of the upper arm the sleeve covers, and of the thigh the shorts.
constexpr float kSleeveLength = 0.5f;
constexpr float kShortsLength = 0.42f;
// The torso from the hips to just over the shoulders, in two rounded pieces.
constexpr float kChestHalfWidth = 0.195f;
constexpr float kChestHalfDepth = 0.12f;
constexpr float kWaistHalfWidth = 0.16f;
constexpr float kWaistHalfDepth = 0.11f;
constexpr Vec3 kPelvisRadii{0.165f, 0.11f, 0.12f};

const Vec3& At(const engine::BonePositions& bones, B bone) { return bones[engine::BoneIndex(bone)]; }

// Joints that coincide give a zero vector, and dividing by its length would spread NaNs through
// the matrix. The fallback is returned as it is, so it must already be a unit vector.
Vec3 SafeNormal(const Vec3& v, const Vec3& fallback) {
    const float length = glm::length(v);
    return length > 1e-6f ? v / length : fallback;
}

// A frame with `up` as given and `right` as close to the hint as the up allows.
struct Frame {
    Vec3 right, up, forward;
};
Frame MakeFrame(const Vec3& up, const Vec3& rightHint) {
    Frame f;
    f.up = SafeNormal(up, {0, 1, 0});
    // Takes away the hint's part along up. With up (0, 1, 0) and hint (0.4, 0.1, 0) that leaves
    // (0.4, 0, 0), normalised to (1, 0, 0).
    f.right = SafeNormal(rightHint - f.up * glm::dot(rightHint, f.up), {1, 0, 0});
    // The game's frame: right x up is forward.
    f.forward = glm::cross(f.right, f.up);
    return f;
}

engine::Mat4 Ellipsoid(const Frame& f, const Vec3& centre, const Vec3& radii) {
    engine::Mat4 m(1.0f);
    m[0] = Vec4(f.right * radii.x, 0.0f);
    m[1] = Vec4(f.up * radii.y, 0.0f);
    m[2] = Vec4(f.forward * radii.z, 0.0f);
    m[3] = Vec4(centre, 1.0f);
    return m;
}

} // namespace

void PlayerFigure::Build(const engine::BonePositions& bones, const engine::Vec3& headForward) {
    const Vec3& hips = At(bones, B::Hips);
    const Vec3& neck = At(bones, B::Neck);
    const Vec3& head = At(bones, B::Head);
    const Vec3& leftShoulder = At(bones, B::LeftUpperArm);
    const Vec3& rightShoulder = At(bones, B::RightUpperArm);
    const Vec3 shoulders = (leftShoulder + rightShoulder) * 0.5f;

    // Torso and hips.
    const Frame body = MakeFrame(shoulders - hips, rightShoulder - leftShoulder);
    const float torsoHeight = glm::length(shoulders - hips);
    // The chest is widest at the shoulders, the waist narrower above the hips.
    shells[0] = {Ellipsoid(body, glm::mix(hips, shoulders, 0.72f),
                           {kChestHalfWidth, torsoHeight * 0.45f, kChestHalfDepth}),
                 Part::Shirt};
    // The two shells overlap to leave no gap: in shares of the torso's height from the hips, the
    // chest spans 0.27 to 1.17 and the waist -0.08 to 0.72.
    shells[1] = {Ellipsoid(body, glm::mix(hips, shoulders, 0.32f), {kWaistHalfWidth, torsoHeight * 0.4f, kWaistHalfDepth}),
                 Part::Shirt};
    // Keeps the torso's up but takes right from the thighs, so the hips can turn against the
    // shoulders.
    const Frame pelvis = MakeFrame(body.up, At(bones, B::RightUpperLeg) - At(bones, B::LeftUpperLeg));
    shells[2] = {Ellipsoid(pelvis, hips - pelvis.up * 0.03f, kPelvisRadii), Part::Shorts};

    // Head with hair over its top and back.
    const Vec3 headUp = SafeNormal(head - neck, body.up);
    const Vec3 headCentre = head + headUp * 0.04f;
    // Up cross forward gives right, so the frame's forward comes back as the look direction,
    // squared to the head's up.
    const Frame face = MakeFrame(headUp, glm::cross(headUp, SafeNormal(headForward, body.forward)));
    // Shifted up and back from the 0.11 m head sphere: the hair stands out 1.5 cm on top (0.02 +
    // 0.105) and 1.7 cm behind (0.018 + 0.109), while in front it ends at 0.091 m, inside the
    // head, and leaves the face bare.
    shells[3] = {Ellipsoid(face, headCentre + face.up * 0.02f - face.forward * 0.018f, {0.111f, 0.105f, 0.109f}),
                 Part::Hair};

    // The counters are not checked against the arrays: one neck, three per arm and four per leg
    // make 15 limbs; one head, three per arm and three per leg make 13 joints. A piece added here
    // needs kLimbCount or kJointCount raised with it.
    std::size_t limb = 0, joint = 0;
    auto addLimb = [&](const Vec3& a, const Vec3& b, float radius, Part part) { limbs[limb++] = {a, b, radius, part}; };
    auto addJoint = [&](const Vec3& c, float radius, Part part) { joints[joint++] = {c, radius, part}; };

    addLimb(shoulders, headCentre, kNeckRadius, Part::Skin);
    addJoint(headCentre, kHeadRadius, Part::Skin);

    struct ArmBones {
        B shoulder, elbow, hand;
    };
    for (const ArmBones arm : {ArmBones{B::LeftUpperArm, B::LeftLowerArm, B::LeftHand},
                               ArmBones{B::RightUpperArm, B::RightLowerArm, B::RightHand}}) {
        const Vec3& s = At(bones, arm.shoulder);
        const Vec3& e = At(bones, arm.elbow);
        const Vec3& h = At(bones, arm.hand);
        const Vec3 sleeveEnd = glm::mix(s, e, kSleeveLength);
        addLimb(s, sleeveEnd, kSleeveRadius, Part::Shirt);
        addLimb(sleeveEnd, e, kUpperArmRadius, Part::Skin);
        addLimb(e, h, kForearmRadius, Part::Skin);
        addJoint(s, kShoulderRadius, Part::Shirt);
        addJoint(e, kForearmRadius, Part::Skin);
        addJoint(h, kHandRadius, Part::Hands);
    }

    struct LegBones {
        B hip, knee, ankle, toes;
    };
    for (const LegBones leg : {LegBones{B::LeftUpperLeg, B::LeftLowerLeg, B::LeftFoot, B::LeftToes},
                               LegBones{B::RightUpperLeg, B::RightLowerLeg, B::RightFoot, B::RightToes}}) {
        const Vec3& h = At(bones, leg.hip);
        const Vec3& k = At(bones, leg.knee);
        const Vec3& a = At(bones, leg.ankle);
        const Vec3& t = At(bones, leg.toes);
        const Vec3 shortsEnd = glm::mix(h, k, kShortsLength);
        addLimb(h, shortsEnd, kShortsLegRadius, Part::Shorts);
        addLimb(shortsEnd, k, kThighRadius, Part::Skin);
        addLimb(k, a, kShinRadius, Part::Socks);
        addLimb(a, t, kBootRadius, Part::Boots);
        addJoint(k, kKneeRadius, Part::Skin);
        addJoint(a, kAnkleRadius, Part::Boots);
        addJoint(t, kBootRadius, Part::Boots);
    }

    // World height of the head sphere's top; the hair is not counted.
    _top = headCentre.y + kHeadRadius;
}
