/*
 * Checks the geometry that finds where the two lines from a point touch a circle, with the results
 * lying in the plane of x and z. One table of cases expects false and untouched outputs; another
 * expects true and tests the results by their geometric properties instead of stored numbers. Two
 * further tests fix exact coordinates, the order of the two outputs and the part that height
 * plays.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "common/MathUtilities.h"

using engine::Vec3;

namespace {

constexpr float kSentinel = -999.0f;
// Outputs start with a value far from the coordinates in the cases, so a component that still
// holds it was not written.
const Vec3 kUntouched{kSentinel, kSentinel, kSentinel};

float GroundDot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.z * b.z; }
float GroundLength(const Vec3& v) { return std::sqrt(GroundDot(v, v)); }

// The label becomes the end of the test's name, so within one suite it must be unique and made of
// letters, digits or underscores.
struct CircleCase {
    const char* label;
    Vec3 center;
    float radius;
    Vec3 point;
};

class TangentPointsMiss : public ::testing::TestWithParam<CircleCase> {};

TEST_P(TangentPointsMiss, ReturnsFalseAndWritesNothing) {
    const CircleCase& c = GetParam();
    Vec3 first = kUntouched;
    Vec3 second = kUntouched;

    EXPECT_FALSE(MathUtilities::GetTangentPoints(c.center, c.radius, c.point, first, second));
    EXPECT_EQ(first, kUntouched);
    EXPECT_EQ(second, kUntouched);
}

// The edge itself counts as a miss. In "ExactlyOnCircle" 3*3 + 4*4 equals 5*5, whole numbers that
// a float holds exactly, so rounding cannot tip the case.
INSTANTIATE_TEST_SUITE_P(PointOnOrInsideCircle, TangentPointsMiss,
                         ::testing::Values(CircleCase{"AtCentre", {2, 0, 3}, 4.0f, {2, 0, 3}},
                                           CircleCase{"Inside", {0, 0, 0}, 5.0f, {1, 0, -2}},
                                           CircleCase{"ExactlyOnCircle", {0, 0, 0}, 5.0f, {3, 0, 4}},
                                           CircleCase{"OnCircleOffOrigin", {10, 0, -20}, 2.0f, {10, 0, -18}},
                                           CircleCase{"ZeroRadiusAtCentre", {1, 0, 1}, 0.0f, {1, 0, 1}}),
                         [](const auto& info) { return std::string(info.param.label); });

class TangentPointsHit : public ::testing::TestWithParam<CircleCase> {};

TEST_P(TangentPointsHit, PointsTouchTheCircleWhereTheRadiusMeetsTheLineAtARightAngle) {
    const CircleCase& c = GetParam();
    Vec3 first = kUntouched;
    Vec3 second = kUntouched;

    ASSERT_TRUE(MathUtilities::GetTangentPoints(c.center, c.radius, c.point, first, second));

    // Rounding error grows with distance, so the allowance does too: "FarAway" is about 99.8 from
    // its centre and gets roughly 0.01.
    const float tolerance = 1e-4f * (1.0f + GroundLength(c.point - c.center));
    for (const Vec3& touch : {first, second}) {
        EXPECT_FLOAT_EQ(touch.y, kSentinel) << "y is left as it was";
        const Vec3 radial = touch - c.center;
        const Vec3 line = c.point - touch;
        EXPECT_NEAR(GroundLength(radial), c.radius, tolerance);
        // Dividing by both lengths leaves the cosine of the angle, so one tolerance suits short
        // and long lines alike.
        EXPECT_NEAR(GroundDot(radial, line) / (GroundLength(radial) * GroundLength(line)), 0.0f, 1e-4f);
    }
    // The two points lie either side of the line from the centre to the point, mirrored across it.
    const Vec3 axis = c.point - c.center;
    // The axis after a quarter turn: for the axis (0, 0, 2) it is (-2, 0, 0), so a first point
    // with negative x gives a positive product.
    const Vec3 side{-axis.z, 0, axis.x};
    EXPECT_GT(GroundDot(first - c.center, side), 0.0f);
    EXPECT_LT(GroundDot(second - c.center, side), 0.0f);
    EXPECT_NEAR(GroundDot(first - c.center, axis), GroundDot(second - c.center, axis), tolerance);
}

// "JustOutside" has a squared distance of 25.1402 against 25, which leaves a line about 0.37 long,
// still enough to divide by.
INSTANTIATE_TEST_SUITE_P(PointOutsideCircle, TangentPointsHit,
                         ::testing::Values(CircleCase{"AheadOnZ", {0, 0, 0}, 1.0f, {0, 0, 2}},
                                           CircleCase{"BehindOnZ", {0, 0, 0}, 3.0f, {0, 0, -10}},
                                           CircleCase{"AlongX", {0, 0, 0}, 2.0f, {7, 0, 0}},
                                           CircleCase{"Diagonal", {5, 0, -3}, 1.5f, {-4, 0, 6}},
                                           CircleCase{"JustOutside", {0, 0, 0}, 5.0f, {3.01f, 0, 4.01f}},
                                           CircleCase{"FarAway", {1, 0, 1}, 0.5f, {80, 0, -60}},
                                           CircleCase{"RaisedButLevel", {2, 1.8f, 2}, 1.0f, {-3, 1.8f, 4}}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(TangentPoints, FirstPointIsOnTheLeftSeenFromTheCentreTowardsThePoint) {
    // The two heights differ, so the checks at the end also show that neither output's y was
    // copied into the other.
    Vec3 first{0, 7, 0};
    Vec3 second{0, -7, 0};
    ASSERT_TRUE(MathUtilities::GetTangentPoints({0, 0, 0}, 1.0f, {0, 0, 2}, first, second));

    // With radius 1 and distance 2 the cosine at the centre is 1/2, so z is 0.5 and x is the
    // matching sine, about 0.866, on either side.
    const float half = std::sqrt(3.0f) / 2.0f;
    EXPECT_NEAR(first.x, -half, 1e-6f);
    EXPECT_NEAR(first.z, 0.5f, 1e-6f);
    EXPECT_NEAR(second.x, half, 1e-6f);
    EXPECT_NEAR(second.z, 0.5f, 1e-6f);
    EXPECT_FLOAT_EQ(first.y, 7.0f);
    EXPECT_FLOAT_EQ(second.y, -7.0f);
}

TEST(TangentPoints, HeightDifferenceCountsInTheDistance) {
    // Horizontally inside the circle, but far enough above it to count as outside.
    Vec3 first = kUntouched;
    Vec3 second = kUntouched;
    // On the ground the distance is only 0.5, but squared with the height it is 0.25 + 9 = 9.25,
    // more than the squared radius of 1.
    EXPECT_TRUE(MathUtilities::GetTangentPoints({0, 0, 0}, 1.0f, {0, 3, 0.5f}, first, second));

    // With a 3 m rise d2 is 13 rather than the ground distance's 4, and the points follow from 13.
    ASSERT_TRUE(MathUtilities::GetTangentPoints({0, 0, 0}, 1.0f, {0, 3, 2}, first, second));
    // The root of 13 - 1. It puts x at about 0.533 either side and z at about 0.154, where the
    // ground distance alone would give z = 0.5.
    const float s = std::sqrt(12.0f);
    const float k = 1.0f / 13.0f;
    EXPECT_NEAR(first.x, k * (0.0f - 2.0f * s), 1e-6f);
    EXPECT_NEAR(first.z, k * 2.0f, 1e-6f);
    EXPECT_NEAR(second.x, k * (2.0f * s), 1e-6f);
    EXPECT_NEAR(second.z, k * 2.0f, 1e-6f);
    EXPECT_FLOAT_EQ(first.y, kSentinel);
}

} // namespace
