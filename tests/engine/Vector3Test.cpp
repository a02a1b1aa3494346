/*
 * Checks the engine's vector and scalar maths against values worked out by hand, so that its
 * conventions for sign, unit and clamping cannot drift unnoticed. The tests share nothing but
 * constant axis vectors and can run in any order. Results that go through rounding are compared
 * with a tolerance, while those that a clamp or a special case should give outright are compared
 * exactly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "EngineTestSupport.h"
#include "engine/math/Math.h"

using namespace engine;
using enginetest::Show;
using enginetest::VecNear;

namespace {

// The expected values below rely on right being +x, up +y and forward +z.
const Vec3 kFwd = Vector3::forward, kBack = Vector3::back, kRight = Vector3::right, kLeft = Vector3::left,
           kUp = Vector3::up, kDown = Vector3::down;

TEST(Vector3Angle, IsUnsignedDegreesBetweenDirections) {
    // For example (0, 0, 2) and (0, 3, -3) have dot product -6 and lengths 2 and 4.243, so the
    // cosine is -0.707 and the angle 135. Lengths must cancel out, which is why some vectors are
    // not unit vectors.
    const struct {
        Vec3 from, to;
        float expected;
    } cases[] = {
        {kFwd, kRight, 90}, {kFwd, kLeft, 90},  {kFwd, kBack, 180}, {kFwd, kFwd * 5.0f, 0},
        {Vec3(1, 1, 0), kRight, 45}, {Vec3(0, 0, 2), Vec3(0, 3, -3), 135},
        {Vector3::zero, kFwd, 0}, // no direction, no angle
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.expected, 1e-3f) << Show(c.from) << " " << Show(c.to);
        // Swapping the arguments must not change the result, since this angle carries no sign.
        EXPECT_NEAR(Vector3::Angle(c.to, c.from), c.expected, 1e-3f);
    }
}

// The sign follows the cross product: forward x right is up, so that turn is +90 about up.
// Swapping the vectors or flipping the axis negates it.
TEST(Vector3SignedAngle, IsPositiveForAPositiveTurnAboutTheAxis) {
    const struct {
        Vec3 from, to, axis;
        float expected;
    } cases[] = {
        {kFwd, kRight, kUp, 90},    {kFwd, kLeft, kUp, -90},     {kRight, kFwd, kUp, -90},
        {kFwd, kDown, kRight, 90},  {kRight, kUp, kFwd, 90},     {kFwd, Vec3(1, 0, 1), kUp, 45},
        {kFwd, Vec3(-1, 0, 1), kUp, -45}, {kFwd, kRight, kDown, -90},
        // off-plane vectors measure the plain angle between them, signed by the axis
        {kFwd, Vec3(1, 1, 0), kUp, 90},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Vector3::SignedAngle(c.from, c.to, c.axis), c.expected, 1e-3f)
            << Show(c.from) << " -> " << Show(c.to) << " about " << Show(c.axis);
}

TEST(Vector3SignedAngle, AgreesWithAngleAxis) {
    // Turning `from` about the axis by the signed angle lands on `to` (both in the plane of the axis).
    const Vec3 from = Vector3::Normalized(Vec3(2, 0, 1));
    // The angles stay inside -180 to 180, because at a half turn both signs describe the same
    // direction and the comparison would be ambiguous.
    for (float degrees : {-170.0f, -90.0f, -10.0f, 0.0f, 33.0f, 120.0f, 179.0f}) {
        const Vec3 to = Quaternion::AngleAxis(degrees, kUp) * from;
        const float signedAngle = Vector3::SignedAngle(from, to, kUp);
        // The tolerance is wider than in the tables because the angle has been through a
        // quaternion and back.
        EXPECT_NEAR(signedAngle, degrees, 0.05f);
        EXPECT_TRUE(VecNear(Quaternion::AngleAxis(signedAngle, kUp) * from, to, 1e-3f));
    }
}

TEST(Vector3RotateTowards, TurnsByAtMostTheAngleAndChangesLengthByAtMostTheDelta) {
    // RotateTowards takes its step in radians, unlike Angle and SignedAngle, which work in
    // degrees.
    const float deg30 = 30 * Mathf::Deg2Rad;
    // A length delta of 0 keeps the unit length, so 30 degrees from +z towards +x gives (sin 30,
    // 0, cos 30).
    EXPECT_TRUE(VecNear(Vector3::RotateTowards(kFwd, kRight, deg30, 0), Vec3(0.5f, 0, std::sqrt(3.0f) / 2)));
    EXPECT_TRUE(VecNear(Vector3::RotateTowards(kFwd, kLeft, deg30, 0), Vec3(-0.5f, 0, std::sqrt(3.0f) / 2)));
    // Enough angle: the target's direction, length moving at most maxMagnitudeDelta.
    EXPECT_TRUE(VecNear(Vector3::RotateTowards(kFwd * 2.0f, kRight * 5.0f, Mathf::PI, 1.0f), kRight * 3.0f));
    // The lengths are 2 and 5: a delta of 1 stops at 3, while a delta of 10 must stop at 5 and not
    // overshoot to 12.
    EXPECT_TRUE(VecNear(Vector3::RotateTowards(kFwd * 2.0f, kRight * 5.0f, Mathf::PI, 10.0f), kRight * 5.0f));
    // Turning about a tilted plane keeps the result in that plane.
    const Vec3 r = Vector3::RotateTowards(kFwd, kUp, deg30, 0);
    EXPECT_TRUE(VecNear(r, Vec3(0, 0.5f, std::sqrt(3.0f) / 2)));
}

// Opposite vectors have a zero cross product, so they define no plane to turn in. Any
// perpendicular axis will do, and the test therefore checks the length and the angle turned, not
// the components.
TEST(Vector3RotateTowards, OppositeDirectionsStillTurnByTheStep) {
    const Vec3 r = Vector3::RotateTowards(kFwd, kBack, 90 * Mathf::Deg2Rad, 0);
    EXPECT_FALSE(std::isnan(r.x) || std::isnan(r.y) || std::isnan(r.z));
    EXPECT_NEAR(Vector3::Magnitude(r), 1.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Angle(kFwd, r), 90.0f, 1e-2f);
}

TEST(Vector3Helpers, BehaveOnEdgeInputs) {
    // A length of 1e-7 counts as no direction, and the result is exactly zero, not a scaled-up
    // rounding error.
    EXPECT_EQ(Vector3::Normalized(Vec3(1e-7f, 0, 0)), Vector3::zero);
    EXPECT_TRUE(VecNear(Vector3::Normalized(Vec3(0, 3, 4)), Vec3(0, 0.6f, 0.8f)));
    EXPECT_TRUE(VecNear(Vector3::MoveTowards(Vector3::zero, Vec3(10, 0, 0), 3), Vec3(3, 0, 0)));
    EXPECT_TRUE(VecNear(Vector3::MoveTowards(Vector3::zero, Vec3(1, 0, 0), 3), Vec3(1, 0, 0)));
    EXPECT_TRUE(VecNear(Vector3::ClampMagnitude(Vec3(0, 0, 10), 2), Vec3(0, 0, 2)));
    EXPECT_TRUE(VecNear(Vector3::ClampMagnitude(Vec3(0, 0, 1), 2), Vec3(0, 0, 1)));
    EXPECT_TRUE(VecNear(Vector3::ProjectOnPlane(Vec3(1, 2, 3), kUp), Vec3(1, 0, 3)));
    // The length of the second vector must not matter: 10 / 25 * 5 gives 2. The zero vector on the
    // next line would make that a division by zero, and has to give zero.
    EXPECT_TRUE(VecNear(Vector3::Project(Vec3(1, 2, 3), Vec3(0, 5, 0)), Vec3(0, 2, 0)));
    EXPECT_TRUE(VecNear(Vector3::Project(Vec3(1, 2, 3), Vector3::zero), Vector3::zero));
    EXPECT_TRUE(VecNear(Vector3::Reflect(Vec3(1, -1, 0), kUp), Vec3(1, 1, 0)));
    // The factor 1.5 is clamped to 1, so the result stops at the end point.
    EXPECT_TRUE(VecNear(Vector3::Lerp(Vector3::zero, Vec3(10, 0, 0), 1.5f), Vec3(10, 0, 0)));
    // right = up x forward, the axes of a right-handed frame
    EXPECT_TRUE(VecNear(Vector3::Cross(kUp, kFwd), kRight));
}

// The difference is brought into the range above -180 up to and including 180: 10 - 350 is -340,
// which becomes 20, and 540 becomes +180, not -180.
TEST(MathfAngles, DeltaAngleTakesTheShortWayRound) {
    const struct {
        float current, target, expected;
    } cases[] = {{350, 10, 20}, {10, 350, -20}, {0, 180, 180}, {0, 540, 180}, {-720, 45, 45}, {90, 90, 0}};
    for (const auto& c : cases)
        EXPECT_NEAR(Mathf::DeltaAngle(c.current, c.target), c.expected, 1e-3f) << c.current << " -> " << c.target;
}

TEST(MathfScalars, ClampLerpAndMoveTowards) {
    EXPECT_EQ(Mathf::Clamp01(1.5f), 1.0f);
    EXPECT_EQ(Mathf::Clamp(-3, 0, 5), 0);
    EXPECT_EQ(Mathf::Lerp(2, 4, 2), 4.0f);
    EXPECT_EQ(Mathf::InverseLerp(2, 4, 3), 0.5f);
    // An empty range would divide by zero, and gives 0 instead.
    EXPECT_EQ(Mathf::InverseLerp(2, 2, 3), 0.0f);
    EXPECT_EQ(Mathf::MoveTowards(0, 10, 4), 4.0f);
    // The step is a positive distance in both directions; the target decides its sign.
    EXPECT_EQ(Mathf::MoveTowards(0, -10, 4), -4.0f);
    EXPECT_EQ(Mathf::MoveTowards(0, 1, 4), 1.0f);
    EXPECT_EQ(Mathf::Sign(0), 1.0f);
    EXPECT_NEAR(Mathf::Repeat(370, 360), 10.0f, 1e-4f);
    // A plain remainder would leave -10; Repeat wraps it into the range from 0 to 360.
    EXPECT_NEAR(Mathf::Repeat(-10, 360), 350.0f, 1e-4f);
}

TEST(MathfSmoothDamp, ApproachesWithoutOvershoot) {
    // SmoothDamp keeps its speed in this variable between calls, so it has to live outside the
    // loop.
    float value = 0, velocity = 0;
    float previous = value;
    // 600 steps of 1/60 s are 10 seconds, over thirty times the smoothing time of 0.3 s, which is
    // ample to settle within 0.001.
    for (int i = 0; i < 600; ++i) {
        value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, Mathf::Infinity, 1.0f / 60);
        EXPECT_LE(value, 10.0f);
        EXPECT_GE(value, previous);
        previous = value;
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);
}

} // namespace
