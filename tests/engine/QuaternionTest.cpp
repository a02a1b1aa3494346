// The rotation conventions every geometric rule of the game sits on: y up, +z forward, +x right, and a
// positive turn about +y takes +z towards +x.
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/math/Math.h"

using namespace engine;
using enginetest::SameRotation;
using enginetest::Show;
using enginetest::VecNear;

namespace {

// Pins down the rotation conventions by turning known vectors and comparing the results within a
// tolerance. The parameterised suites pass each case struct from their value list to one test
// body, which reads it with GetParam. Rotations are compared through SameRotation rather than by
// component, since q and -q are the same turn. The later tests build their expected values from
// AngleAxis and Euler, so when many fail together, look at the AngleAxis and Euler suites first.
const Vec3 kFwd = Vector3::forward, kBack = Vector3::back, kRight = Vector3::right, kLeft = Vector3::left,
           kUp = Vector3::up, kDown = Vector3::down;

struct AxisTurnCase {
    float degrees;
    Vec3 axis;
    Vec3 input;
    Vec3 expected;
};

class AngleAxisTurns : public ::testing::TestWithParam<AxisTurnCase> {};

// The product of a quaternion and a vector is the turned vector: 90 degrees about up takes (0, 0,
// 1) to (1, 0, 0).
TEST_P(AngleAxisTurns, MovesTheAxesAsTheConventionSays) {
    const auto& c = GetParam();
    EXPECT_TRUE(VecNear(Quaternion::AngleAxis(c.degrees, c.axis) * c.input, c.expected))
        << c.degrees << " deg about " << Show(c.axis) << " applied to " << Show(c.input);
}

// Each input is perpendicular to its axis, so the result lands on another named axis, and a
// quarter turn with the wrong sign shows up as the opposite one. The 180 degree case cannot show
// the sign, as both ways round end at the same place.
INSTANTIATE_TEST_SUITE_P(Conventions, AngleAxisTurns,
                         ::testing::Values(
                             // yaw: clockwise seen from above
                             AxisTurnCase{90, kUp, kFwd, kRight}, AxisTurnCase{90, kUp, kRight, kBack},
                             AxisTurnCase{-90, kUp, kFwd, kLeft}, AxisTurnCase{180, kUp, kFwd, kBack},
                             // pitch: a positive turn about +x tips forward downwards
                             AxisTurnCase{90, kRight, kFwd, kDown}, AxisTurnCase{90, kRight, kUp, kFwd},
                             // roll: a positive turn about +z takes right to up
                             AxisTurnCase{90, kFwd, kRight, kUp}, AxisTurnCase{90, kFwd, kUp, kLeft},
                             // the axis need not be unit length
                             AxisTurnCase{90, Vec3(0, 7, 0), kFwd, kRight}));

struct EulerCase {
    Vec3 degrees;
    Vec3 input;
    Vec3 expected;
};

class EulerTurns : public ::testing::TestWithParam<EulerCase> {};

// Cases mixing two axes tell the orders apart: z is applied first, then x, then y.
TEST_P(EulerTurns, AppliesZThenXThenY) {
    const auto& c = GetParam();
    const Quat q = Quaternion::Euler(c.degrees);
    EXPECT_TRUE(VecNear(q * c.input, c.expected)) << "Euler" << Show(c.degrees) << " on " << Show(c.input);
    // The rightmost factor acts on the vector first, so z stands last in the product and y first.
    const Quat composed = Quaternion::AngleAxis(c.degrees.y, kUp) * Quaternion::AngleAxis(c.degrees.x, kRight) *
                          Quaternion::AngleAxis(c.degrees.z, kFwd);
    EXPECT_TRUE(SameRotation(q, composed));
    EXPECT_TRUE(SameRotation(Quaternion::Euler(c.degrees.x, c.degrees.y, c.degrees.z), q));
}

// With the order reversed, the three mixed cases would end at right, left and up instead of down,
// forward and forward.
INSTANTIATE_TEST_SUITE_P(Conventions, EulerTurns,
                         ::testing::Values(EulerCase{{0, 90, 0}, kFwd, kRight}, EulerCase{{0, -90, 0}, kFwd, kLeft},
                                           EulerCase{{90, 0, 0}, kFwd, kDown}, EulerCase{{0, 0, 90}, kRight, kUp},
                                           EulerCase{{0, 180, 0}, kRight, kLeft},
                                           // x before y: pitch down first, the yaw then leaves "down" alone
                                           EulerCase{{90, 90, 0}, kFwd, kDown},
                                           // z before y: roll up to left, then yaw left to forward
                                           EulerCase{{0, 90, 90}, kUp, kFwd},
                                           // z before x: roll right to up, then pitch up to forward
                                           EulerCase{{90, 0, 90}, kRight, kFwd}));

class EulerRoundTrip : public ::testing::TestWithParam<Vec3> {};

// The range is checked apart from the angle because DeltaAngle ignores whole turns: an input of
// -30 should come back as 330, and DeltaAngle alone would accept -30 as well.
TEST_P(EulerRoundTrip, EulerAnglesGivesBackTheAnglesInZeroTo360) {
    const Vec3 degrees = GetParam();
    const Vec3 back = Quaternion::EulerAngles(Quaternion::Euler(degrees));
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(back[i], 0.0f) << Show(back);
        EXPECT_LT(back[i], 360.0f) << Show(back);
        EXPECT_NEAR(Mathf::DeltaAngle(back[i], degrees[i]), 0.0f, 0.01f) << Show(back) << " from " << Show(degrees);
    }
}

// Pitch stays within 90 degrees of level, with 300 standing for -60 and 271 for -89. Beyond that
// the same rotation has a second set of angles inside the range, as (100, 0, 0) equals (80, 180,
// 180), and the input need not come back.
INSTANTIATE_TEST_SUITE_P(PitchBetweenMinus90And90, EulerRoundTrip,
                         ::testing::Values(Vec3(0, 0, 0), Vec3(10, 20, 30), Vec3(80, 200, 350), Vec3(300, 45, 10),
                                           Vec3(-30, -60, -90), Vec3(0, 359.5f, 0), Vec3(45, 0, 180),
                                           Vec3(271, 1, 2)));

// At a pitch of 90 or -90, yaw and roll turn about the same line, so the separate angles are lost:
// (90, 30, 40) is the same rotation as (90, -10, 0). Only the rotation rebuilt from the angles can
// be compared, here with its own tolerance.
TEST(EulerAngles, StraightUpOrDownStillDescribesTheSameRotation) {
    for (const Vec3& degrees : {Vec3(90, 30, 40), Vec3(-90, 30, 40), Vec3(90, 0, 0), Vec3(270, 120, 0)}) {
        const Quat q = Quaternion::Euler(degrees);
        const Vec3 back = Quaternion::EulerAngles(q);
        EXPECT_TRUE(SameRotation(Quaternion::Euler(back), q, 2e-3f)) << Show(degrees) << " -> " << Show(back);
    }
}

TEST(EulerAngles, ATinyNegativeTurnReadsAsZeroNotAs360) {
    const Vec3 back = Quaternion::EulerAngles(Quaternion::AngleAxis(-1e-5f, kUp));
    EXPECT_GE(back.y, 0.0f);
    EXPECT_LT(back.y, 360.0f);
}

// Neither vector has to be unit length, and up need not be perpendicular to forward.
struct LookCase {
    Vec3 forward;
    Vec3 up;
};

class LookRotationCases : public ::testing::TestWithParam<LookCase> {};

TEST_P(LookRotationCases, MapsForwardOntoTheDirectionWithUpAsCloseAsPossible) {
    const auto& c = GetParam();
    const Quat q = Quaternion::LookRotation(c.forward, c.up);
    const Vec3 f = Vector3::Normalized(c.forward);
    const Vec3 rotatedUp = q * kUp;
    const Vec3 rotatedRight = q * kRight;
    EXPECT_TRUE(VecNear(q * kFwd, f));
    EXPECT_NEAR(Vector3::Magnitude(rotatedUp), 1.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Dot(rotatedUp, f), 0.0f, 1e-4f);
    // The rotated up is the requested up with its forward part removed.
    EXPECT_TRUE(VecNear(rotatedUp, Vector3::Normalized(Vector3::ProjectOnPlane(c.up, f))));
    // Right-handed frame: right = up x forward, as in the unrotated axes.
    EXPECT_TRUE(VecNear(rotatedRight, Vector3::Cross(rotatedUp, f)));
}

// No pair is parallel, as the projection of up would then be zero and have no direction to compare
// with. For forward (0, 2, 1) the expected up is about (0, 0.894, -0.447).
INSTANTIATE_TEST_SUITE_P(Directions, LookRotationCases,
                         ::testing::Values(LookCase{kFwd, kUp}, LookCase{kRight, kUp}, LookCase{kLeft, kUp},
                                           LookCase{kBack, kUp}, LookCase{Vec3(3, 0, 3), kUp},
                                           LookCase{Vec3(0.3f, -0.5f, 0.8f), kUp}, LookCase{Vec3(0, 2, 1), kUp},
                                           LookCase{kFwd, kRight}, LookCase{kRight, Vec3(0, 1, 1)},
                                           LookCase{Vec3(-2, 1, -5), Vec3(0.2f, 1, 0)}));

TEST(LookRotation, MatchesTheNamedTurns) {
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(kRight), Quaternion::AngleAxis(90, kUp)));
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(kLeft), Quaternion::AngleAxis(-90, kUp)));
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(kBack), Quaternion::AngleAxis(180, kUp)));
    // This direction lies 45 degrees below forward, and a positive pitch tips forward down.
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vec3(0, -1, 1)), Quaternion::Euler(45, 0, 0)));
    // Forward stays put and up must go to right. A roll of +90 takes up to left, so this one is
    // -90.
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(kFwd, kRight), Quaternion::AngleAxis(-90, kFwd)));
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vec3(1, 0, 1)), Quaternion::Euler(0, 45, 0)));
}

// A zero vector has no direction to normalise, so the result is fixed as identity.
TEST(LookRotation, ZeroForwardGivesIdentity) {
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::zero), Quaternion::identity));
}

// Here up has no part across the view direction, so it cannot settle the roll. The test therefore
// asks for a proper frame facing f, but not for a particular right or up.
TEST(LookRotation, ForwardAlongUpStillGivesAnOrthonormalFrameFacingForward) {
    for (const Vec3& f : {kUp, kDown, Vec3(0, 5, 0)}) {
        const Quat q = Quaternion::LookRotation(f, kUp);
        EXPECT_TRUE(VecNear(q * kFwd, Vector3::Normalized(f))) << Show(f);
        EXPECT_NEAR(Vector3::Dot(q * kUp, q * kFwd), 0.0f, 1e-4f);
        EXPECT_NEAR(Vector3::Magnitude(q * kRight), 1.0f, 1e-4f);
        // A mirrored frame would pass the length and angle checks, but its right would point the
        // opposite way here.
        EXPECT_TRUE(VecNear(q * kRight, Vector3::Cross(q * kUp, q * kFwd)));
    }
}

TEST(QuaternionAngle, MeasuresTheTurnBetweenRotations) {
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, Quaternion::AngleAxis(90, kUp)), 90.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::AngleAxis(30, kRight), Quaternion::AngleAxis(-30, kRight)), 60.0f,
                1e-3f);
    // 270 one way is 90 the other: the shorter turn counts.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, Quaternion::AngleAxis(270, kUp)), 90.0f, 1e-3f);
    const Quat q = Quaternion::Euler(10, 20, 30);
    // Exactly zero is expected, with no tolerance. Taking the arc cosine of a dot product just one
    // float step below 1 would already give about 0.04 degrees.
    EXPECT_EQ(Quaternion::Angle(q, q), 0.0f);
    EXPECT_EQ(Quaternion::Angle(q, -q), 0.0f); // the same rotation written with the other sign
}

TEST(QuaternionSlerp, InterpolatesAlongTheShorterArcWithClampedT) {
    const Quat a = Quaternion::identity;
    const Quat b = Quaternion::AngleAxis(90, kUp);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::AngleAxis(45, kUp)));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.25f), Quaternion::AngleAxis(22.5f, kUp)));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.0f), a));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 1.0f), b));
    // Without clamping, t = 2 would run on to 180 degrees, and t = -1 below would go back to -90.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 2.0f), b));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, -1.0f), a));
    // -b is the same rotation as b, but its dot product with a is negative. Blending without
    // flipping the sign would take the long way and give -135 degrees instead of 45.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, -b, 0.5f), Quaternion::AngleAxis(45, kUp)));
    // 270 degrees is reached sooner as -90, so halfway is -45 and not 135.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, Quaternion::AngleAxis(270, kUp), 0.5f),
                             Quaternion::AngleAxis(-45, kUp)));
    // At the midpoint a normalised straight blend meets the arc by symmetry. At other values of t
    // between 0 and 1 the two differ, so Slerp's quarter-way value would not fit here.
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, 0.5f), Quaternion::AngleAxis(45, kUp), 1e-3f));
}

TEST(QuaternionRotateTowards, StepsByAtMostTheGivenDegrees) {
    const Quat from = Quaternion::identity;
    const Quat to = Quaternion::AngleAxis(90, kUp);
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(from, to, 30), Quaternion::AngleAxis(30, kUp)));
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(from, to, 0), from));
    // A step larger than the 90 degrees left stops at the target instead of passing it.
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(from, to, 120), to));
    // With no angle left there is nothing to divide the step by, and the result must still be the
    // target.
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(to, to, 5), to));
    // Repeated steps arrive and stay.
    Quat q = Quaternion::Euler(0, 170, 0);
    const Quat target = Quaternion::Euler(40, -20, 10);
    // Two rotations are at most 180 degrees apart, so 36 steps of 5 are enough to arrive. The
    // remaining steps check that it stays there.
    for (int i = 0; i < 100; ++i) q = Quaternion::RotateTowards(q, target, 5);
    EXPECT_TRUE(SameRotation(q, target, 1e-3f));
}

TEST(QuaternionFromTo, TurnsOneDirectionOntoAnother) {
    const struct {
        Vec3 from, to;
    } cases[] = {{kFwd, kRight}, {kFwd, kBack}, {kUp, kDown}, {kRight, kLeft}, {Vec3(1, 2, 3), Vec3(-3, 0.5f, 2)}};
    for (const auto& c : cases) {
        // Three of the pairs are opposite directions, where the cross product is zero and many
        // half turns would do. So the loop checks only where the first direction ends up, not
        // which rotation was chosen.
        const Quat q = Quaternion::FromToRotation(c.from, c.to);
        EXPECT_TRUE(VecNear(q * Vector3::Normalized(c.from), Vector3::Normalized(c.to)))
            << Show(c.from) << " -> " << Show(c.to);
    }
    // For perpendicular directions the shortest turn is unique, so the rotation itself can be
    // compared.
    EXPECT_TRUE(SameRotation(Quaternion::FromToRotation(kFwd, kRight), Quaternion::AngleAxis(90, kUp)));
}

TEST(QuaternionInverse, UndoesTheRotation) {
    // With all three angles in play, merely negating them would not give the inverse, because the
    // order of the turns has to be reversed too.
    const Quat q = Quaternion::Euler(15, 70, -40);
    EXPECT_TRUE(VecNear(Quaternion::Inverse(q) * (q * Vec3(1, 2, 3)), Vec3(1, 2, 3)));
}

} // namespace
