#include <gtest/gtest.h>

#include "BallPitchScene.h"

namespace ballpitch {
namespace {

using engine::Vec3;

// A point given across the mouth (x, seen by the goalkeeper, positive to his right), up (y) and out in
// front of the line (d; negative behind it).
struct MouthCase {
    const char* what;
    float x, y, d;
    bool inside;
    bool onEdge = false; // exactly on a post or the bar
};

const MouthCase kMouthCases[] = {
    {"30 m out, level with the mouth", 0.0f, 1.0f, 30.0f, true},
    {"on the goal line in the middle", 0.0f, 1.2f, 0.0f, true},
    {"inside the net behind the line", 1.0f, 1.0f, -1.5f, true},
    {"near the left post inside", -kHalfMouth + 0.01f, 0.5f, 5.0f, true},
    {"just under the bar", 2.0f, kMouthHeight - 0.01f, 10.0f, true},
    {"beside the right post", kHalfMouth + 0.5f, 1.0f, 2.0f, false},
    {"beside the left post", -kHalfMouth - 0.5f, 1.0f, 2.0f, false},
    {"above the bar", 0.0f, kMouthHeight + 0.3f, 2.0f, false},
    {"below the ground", 0.0f, -0.2f, 2.0f, false},
    {"exactly on the right post", kHalfMouth, 1.0f, 3.0f, false, true},
    {"exactly on the left post", -kHalfMouth, 1.0f, 3.0f, false, true},
    {"exactly on the bar", 0.0f, kMouthHeight, 3.0f, false, true},
    {"on the ground line between the posts", 0.0f, 0.0f, 3.0f, false, true},
};

class GoalMouthFrustumTest : public EngineTest, public ::testing::WithParamInterface<float> {};

// Both goals of the pitch: the home one at z = -45 looking up +z, the away one at z = +45 turned round.
TEST_P(GoalMouthFrustumTest, PointsAreInsideOnlyStrictlyWithinTheMouthsWidthAndHeight) {
    const float yaw = GetParam();
    const float lineZ = yaw == 0.0f ? -kGoalLine : kGoalLine;
    const GoalParts parts = BuildGoal(lineZ, yaw);
    const float outward = yaw == 0.0f ? 1.0f : -1.0f;
    for (const MouthCase& c : kMouthCases) {
        // A turned goal's frame carries rounding of a few ulps, so "exactly on" is only exact for the
        // goal that lies along the world axes.
        if (c.onEdge && yaw != 0.0f) continue;
        // World coordinates written out by hand: the away goal's right post is at world -x.
        const Vec3 world{c.x * outward, c.y, lineZ + c.d * outward};
        EXPECT_EQ(parts.goal->IsPositionWithinGoalMouthFrustrum(world), c.inside) << c.what << " (yaw " << yaw << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(BothEnds, GoalMouthFrustumTest, ::testing::Values(0.0f, 180.0f));

TEST_F(EngineTest, GoalMouthTestFollowsTheGoalWhenItIsMovedAfterwards) {
    const GoalParts parts = BuildGoal(-kGoalLine, 0.0f);
    ASSERT_TRUE(parts.goal->IsPositionWithinGoalMouthFrustrum({0, 1, -40}));
    parts.object->transform().SetPosition({20, 0, -kGoalLine});
    EXPECT_FALSE(parts.goal->IsPositionWithinGoalMouthFrustrum({0, 1, -40}));
    EXPECT_TRUE(parts.goal->IsPositionWithinGoalMouthFrustrum({20, 1, -40}));
}

TEST_F(EngineTest, GoalMeasuresItsMouthWhenItComesAlive) {
    const GoalParts parts = BuildGoal(kGoalLine, 180.0f);
    EXPECT_NEAR(parts.goal->GoalHeight(), kMouthHeight, 1e-5f);
    // Measured from the line reference, which stands a metre to the keeper's right.
    EXPECT_NEAR(parts.goal->BottomLeftRelativePosition.x, -kHalfMouth - 1.0f, 1e-4f);
    EXPECT_NEAR(parts.goal->BottomRightRelativePosition.x, kHalfMouth - 1.0f, 1e-4f);
    EXPECT_NEAR(parts.goal->BottomLeftRelativePosition.y, 0.0f, 1e-4f);
    EXPECT_NEAR(parts.goal->BottomLeftRelativePosition.z, 0.0f, 1e-4f);
    EXPECT_EQ(parts.trigger->Goal, parts.goal);
    EXPECT_NEAR(parts.goal->Position().z, kGoalLine, 1e-6f);
    const Vec3 target = parts.goal->ShotTargetReferencePoint();
    EXPECT_NEAR(target.z, kGoalLine + 0.5f, 1e-4f);
    EXPECT_NEAR(target.y, 1.0f, 1e-4f);
}

TEST_F(EngineTest, GoalWithoutListenersStaysQuietAndLetsGoOfItsTriggerWhenDestroyed) {
    const GoalParts parts = BuildGoal(-kGoalLine, 0.0f);
    parts.trigger->OnCollidedWithBall.Invoke(); // nobody listens: nothing happens
    ASSERT_EQ(parts.trigger->OnCollidedWithBall.ListenerCount(), 1u);
    engine::Destroy(parts.goal);
    engine::Runtime::Step(kFrame);
    EXPECT_EQ(parts.trigger->OnCollidedWithBall.ListenerCount(), 0u);
    EXPECT_EQ(parts.trigger->Goal, nullptr);
}

} // namespace
} // namespace ballpitch
