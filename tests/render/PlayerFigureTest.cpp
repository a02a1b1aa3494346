// The footballer drawn over the rig: human proportions on the 1.8 m skeleton, the kit on the right
// pieces, and wherever the rig stands and however it is posed.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/animation/HumanoidRig.h"
#include "game/render/PlayerFigure.h"

namespace {

using engine::HumanBodyBones;
using engine::PoseChannel;
using engine::Vec3;
using Part = PlayerFigure::Part;

// Plant is the only channel set; the others keep the values a new PoseAngles has.
engine::RigPose Standing() {
    engine::PoseAngles angles;
    angles[PoseChannel::Plant] = 1.0f;
    engine::RigPose pose;
    engine::HumanoidRig::Pose(angles, pose);
    return pose;
}

// Left and right differ, with hips at 40 and -25 and knees at 30 and 70, so the pose has no mirror
// symmetry that could hide a wrong turn in the test that uses it.
engine::RigPose Running() {
    engine::PoseAngles angles;
    angles[PoseChannel::Plant] = 1.0f;
    angles[PoseChannel::BodyPitch] = 12.0f;
    angles[PoseChannel::LeftHipPitch] = 40.0f;
    angles[PoseChannel::LeftKnee] = 30.0f;
    angles[PoseChannel::RightHipPitch] = -25.0f;
    angles[PoseChannel::RightKnee] = 70.0f;
    angles[PoseChannel::LeftShoulderPitch] = -30.0f;
    angles[PoseChannel::RightShoulderPitch] = 35.0f;
    angles[PoseChannel::RightElbow] = 80.0f;
    engine::RigPose pose;
    engine::HumanoidRig::Pose(angles, pose);
    return pose;
}

// The lowest and highest points the figure's pieces reach.
std::pair<float, float> HeightRange(const PlayerFigure& figure) {
    float lo = 1e9f, hi = -1e9f;
    for (const auto& limb : figure.limbs) {
        // A limb counts as a segment with round ends, so its extremes are always at an end, one
        // radius above or below. Shells are left out of the range.
        lo = std::min({lo, limb.a.y - limb.radius, limb.b.y - limb.radius});
        hi = std::max({hi, limb.a.y + limb.radius, limb.b.y + limb.radius});
    }
    for (const auto& joint : figure.joints) {
        lo = std::min(lo, joint.centre.y - joint.radius);
        hi = std::max(hi, joint.centre.y + joint.radius);
    }
    return {lo, hi};
}

// A part can be spread over limbs, joints and shells, so all three are counted; each comparison
// adds 0 or 1.
int CountParts(const PlayerFigure& figure, Part part) {
    int n = 0;
    for (const auto& limb : figure.limbs) n += limb.part == part;
    for (const auto& joint : figure.joints) n += joint.part == part;
    for (const auto& shell : figure.shells) n += shell.part == part;
    return n;
}

TEST(PlayerFigureTest, AStandingFigureIsAsTallAsAPlayerAndStandsOnTheGrass) {
    const engine::RigPose pose = Standing();
    PlayerFigure figure;
    figure.Build(pose.bones, pose.headForward);
    EXPECT_NEAR(figure.TopHeight(), 1.8f, 0.05f);
    const auto [lo, hi] = HeightRange(figure);
    // TopHeight has to agree with the pieces themselves: the highest limb or joint must end there,
    // so changing one without the other fails.
    EXPECT_NEAR(hi, figure.TopHeight(), 1e-4f);
    EXPECT_GT(lo, -0.04f) << "sunk into the grass";
    EXPECT_LT(lo, 0.05f) << "floating above it";
}

TEST(PlayerFigureTest, KeepsHumanProportions) {
    const engine::RigPose pose = Standing();
    PlayerFigure figure;
    figure.Build(pose.bones, pose.headForward);
    // The head is about an eighth of the height; the shoulders about a quarter of it.
    float headRadius = 0.0f;
    // The head is taken as the largest skin joint centred above 1.5 m, which works only for an
    // upright figure. If none matched, the radius would stay 0 and the proportion check would
    // fail.
    for (const auto& joint : figure.joints)
        if (joint.part == Part::Skin && joint.centre.y > 1.5f) headRadius = std::max(headRadius, joint.radius);
    // The tolerance allows 0.105 to 0.145 of the height, so at 1.8 m a head radius from about
    // 0.095 to 0.13 m.
    EXPECT_NEAR(2.0f * headRadius / figure.TopHeight(), 1.0f / 8.0f, 0.02f);
    // This is the distance between the two bones, not the outer width; the shoulder's radius is
    // added once for each side below.
    const float shoulders = glm::length(pose[HumanBodyBones::RightUpperArm] - pose[HumanBodyBones::LeftUpperArm]);
    float shoulderRadius = 0.0f;
    // The shoulder joint is found by its position, so Build has to centre a joint on the upper arm
    // bone. The left radius stands for both sides.
    for (const auto& joint : figure.joints)
        if (glm::length(joint.centre - pose[HumanBodyBones::LeftUpperArm]) < 1e-5f) shoulderRadius = joint.radius;
    EXPECT_NEAR((shoulders + 2.0f * shoulderRadius) / figure.TopHeight(), 0.27f, 0.04f);
    // Limbs are thinner than the body is wide, and legs thicker than arms.
    float arm = 0.0f, leg = 0.0f;
    for (const auto& limb : figure.limbs) {
        EXPECT_GT(limb.radius, 0.0f);
        EXPECT_GT(glm::length(limb.b - limb.a), 0.0f);
        // Arms are picked out by height and thickness: both ends well above the legs, and a radius
        // under 0.05. Moving the arms or thickening them past that changes what this selects.
        if (limb.part == Part::Skin && limb.a.y > 1.0f && limb.b.y > 0.9f && limb.radius < 0.05f) arm = std::max(arm, limb.radius);
        if (limb.part == Part::Shorts) leg = std::max(leg, limb.radius);
    }
    EXPECT_GT(leg, arm);
}

TEST(PlayerFigureTest, TheKitCoversTheBodyAndTheBootsTheFeet) {
    const engine::RigPose pose = Standing();
    PlayerFigure figure;
    figure.Build(pose.bones, pose.headForward);
    // The order of the shells is fixed: chest, waist, shorts, hair. The position checks further
    // down use the same indices.
    EXPECT_EQ(figure.shells[0].part, Part::Shirt);
    EXPECT_EQ(figure.shells[1].part, Part::Shirt);
    EXPECT_EQ(figure.shells[2].part, Part::Shorts);
    EXPECT_EQ(figure.shells[3].part, Part::Hair);
    struct Case {
        Part part;
        int atLeast;
    };
    // These are lower limits over limbs, joints and shells together, so extra pieces do no harm.
    // The two shirt shells above already count towards the shirt's five.
    for (const Case c : {Case{Part::Shirt, 5}, Case{Part::Shorts, 3}, Case{Part::Socks, 2}, Case{Part::Boots, 4},
                         Case{Part::Hands, 2}, Case{Part::Hair, 1}})
        EXPECT_GE(CountParts(figure, c.part), c.atLeast) << static_cast<int>(c.part);
    // The chest above the waist, both between the hips and the shoulders.
    const Vec3 chest{figure.shells[0].model[3]};
    // The fourth column of a glm matrix is its translation, so this is where the shell's origin
    // stands.
    const Vec3 waist{figure.shells[1].model[3]};
    EXPECT_GT(chest.y, waist.y);
    EXPECT_GT(waist.y, pose[HumanBodyBones::Hips].y);
    EXPECT_LT(chest.y, pose[HumanBodyBones::LeftUpperArm].y);
    // Boots sit lowest of all.
    for (const auto& joint : figure.joints)
        if (joint.part == Part::Boots) EXPECT_LT(joint.centre.y, 0.15f);
}

// Moving the bones and then building must give the same figure as building first and then moving
// it.
TEST(PlayerFigureTest, FollowsTheRigWhereverItStandsAndFaces) {
    const engine::RigPose pose = Running();
    PlayerFigure here;
    here.Build(pose.bones, pose.headForward);

    // The same pose turned a quarter about the vertical and carried 20 m away.
    const engine::Quat turn = engine::Quaternion::AngleAxis(90.0f, {0, 1, 0});
    const Vec3 offset{20, 0, -5};
    engine::BonePositions moved{};
    // Turned first, then carried: a bone at (0,1,0) stays on the axis and ends at (20,1,-5).
    // Adding the offset first would swing it round the origin too.
    for (std::size_t i = 0; i < moved.size(); ++i) moved[i] = turn * pose.bones[i] + offset;
    PlayerFigure there;
    // headForward is a direction, so it is turned but gets no offset.
    there.Build(moved, turn * pose.headForward);
    for (std::size_t i = 0; i < here.limbs.size(); ++i) {
        // Pieces are compared index by index, so Build must give them in the same order wherever
        // the rig stands. Floats near 20 are about 0.000002 apart, well within the tolerance.
        EXPECT_NEAR(glm::length(there.limbs[i].a - (turn * here.limbs[i].a + offset)), 0.0f, 1e-4f) << i;
        EXPECT_NEAR(glm::length(there.limbs[i].b - (turn * here.limbs[i].b + offset)), 0.0f, 1e-4f) << i;
    }
    for (std::size_t i = 0; i < here.shells.size(); ++i) {
        const Vec3 a{here.shells[i].model[3]};
        const Vec3 b{there.shells[i].model[3]};
        EXPECT_NEAR(glm::length(b - (turn * a + offset)), 0.0f, 1e-4f) << i;
    }
}

} // namespace
