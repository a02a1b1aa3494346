/*
 * Checks the ball's motion arithmetic: the power and time a roll needs, the velocity a kick or
 * launch sets, and the position predicted from it. No test here steps a frame, so each velocity is
 * read just as the call left it, before gravity, damping or friction can change it. The fixture
 * places one ball at the origin and attaches a recorder, so a test can compare the velocity with
 * the launch that was announced. The expected rolls use v^2 = u^2 - 2ad with a friction of 3
 * m/s^2, and the flights use constant gravity.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "BallTestScene.h"
#include "engine/physics/Physics.h"

namespace ballpitch {
namespace {

using engine::Vec3;

class BallKinematicsTest : public EngineTest {
protected:
    void SetUp() override {
        // The base set-up comes first, as the ball is built in the world it prepares; the recorder
        // needs the ball in turn.
        EngineTest::SetUp();
        ball = BuildBall({0, 0, 0});
        launches.Listen(*ball);
    }
    void TearDown() override {
        // Gravity is shared by the whole engine and one test changes it, so it is put back even
        // after a failed assertion.
        engine::Physics::SetGravity({0, -9.81f, 0});
        EngineTest::TearDown();
    }
    Ball* ball = nullptr;
    LaunchRecorder launches;
};

// A tolerance of 0 demands exact equality.
void ExpectVec(const Vec3& actual, const Vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(BallKinematicsTest, FrictionIsMadeNegativeAndStaysSo) {
    EXPECT_FLOAT_EQ(ball->Friction(), -3.0f);
    ball->SetFriction(5.0f);
    EXPECT_FLOAT_EQ(ball->Friction(), -5.0f);
    // An already negative value is kept, so the setter forces the sign and does not merely flip
    // it.
    ball->SetFriction(-2.0f);
    EXPECT_FLOAT_EQ(ball->Friction(), -2.0f);
}

TEST_F(BallKinematicsTest, FindPowerIsTheSpeedThatArrivesWithTheWantedVelocity) {
    // The start speed is sqrt(v^2 + 2 * 3 * d): sqrt(60) to stop after 10 m, and sqrt(25 + 60) to
    // arrive at 5 m/s.
    EXPECT_FLOAT_EQ(ball->FindPower({0, 0, 0}, {10, 0, 0}, 0.0f), std::sqrt(60.0f));
    EXPECT_FLOAT_EQ(ball->FindPower({0, 0, 0}, {10, 0, 0}, 5.0f), std::sqrt(85.0f));
    // The distance is the full 3-D one.
    EXPECT_FLOAT_EQ(ball->FindPower({1, 0, 1}, {1, 6, 9}, 0.0f), std::sqrt(60.0f));
    // With no distance to cover, no speed is lost and the wanted velocity comes back unchanged.
    EXPECT_FLOAT_EQ(ball->FindPower({4, 0, 4}, {4, 0, 4}, 7.0f), 7.0f);
}

struct CoverCase {
    const char* what;
    Vec3 to;
    float velocity;
    bool withFriction;
    // Seconds to arrive, or -1 when the ball never gets there.
    float expected;
};

TEST_F(BallKinematicsTest, TimeToCoverDistanceSlowsOnTheGroundAndGivesMinusOneWhenTheBallStopsShort) {
    // With friction, t = (v - sqrt(v^2 - 2 * 3 * d)) / 3. For 10 m at 10 m/s that is (10 -
    // sqrt(40)) / 3, about 1.23 s. For 20 m the root would be of 100 - 120, so the ball stops
    // short. Zero distance gives 0 even at zero speed, where distance over speed would be 0 / 0.
    const CoverCase cases[] = {
        {"10 m at 10 m/s with friction", {10, 0, 0}, 10.0f, true, (10.0f - std::sqrt(40.0f)) / 3.0f},
        {"20 m at 10 m/s stops short", {20, 0, 0}, 10.0f, true, -1.0f},
        {"10 m at 10 m/s without friction", {10, 0, 0}, 10.0f, false, 1.0f},
        {"3-D distance of 10 m", {0, 6, 8}, 10.0f, false, 1.0f},
        {"stopping exactly on the target counts as short", {100.0f / 6.0f, 0, 0}, 10.0f, true, -1.0f},
        {"no distance at all", {0, 0, 0}, 10.0f, true, 0.0f},
        {"a still ball without friction never arrives", {5, 0, 0}, 0.0f, false, -1.0f},
        {"a still ball is already where it is", {0, 0, 0}, 0.0f, false, 0.0f},
    };
    for (const CoverCase& c : cases)
        EXPECT_NEAR(ball->TimeToCoverDistance({0, 0, 0}, c.to, c.velocity, c.withFriction), c.expected, 1e-4f) << c.what;
}

TEST_F(BallKinematicsTest, TimeToCoverDistanceWithZeroFrictionIsDistanceOverSpeed) {
    // The friction formula divides by the friction, so zero needs the plain 20 / 10 even though
    // friction is asked for.
    ball->SetFriction(0.0f);
    EXPECT_FLOAT_EQ(ball->TimeToCoverDistance({0, 0, 0}, {20, 0, 0}, 10.0f, true), 2.0f);
}

TEST_F(BallKinematicsTest, KickInDirectionWithNoDirectionLeavesTheBallAtRestAndStillAnnouncesIt) {
    ball->KickInDirection({0, 0, 0}, 25.0f);
    // A vector this short counts as no direction; normalising it would turn rounding noise into a
    // full-power kick.
    ball->KickInDirection({1e-6f, 0, 0}, 25.0f);
    ExpectVec(ball->Velocity(), {0, 0, 0}, 0.0f);
    ASSERT_EQ(launches.launches.size(), 2u);
    for (const auto& launch : launches.launches) {
        EXPECT_EQ(launch.flightTime, 0.0f);
        EXPECT_EQ(launch.velocity, 0.0f);
        EXPECT_EQ(launch.initial, Vec3(0, 0, 0));
        EXPECT_EQ(launch.target, Vec3(0, 0, 0));
    }
}

TEST_F(BallKinematicsTest, KickInDirectionSetsPowerAlongTheUnitDirection) {
    // (0, 3, 4) has length 5, so the unit direction (0, 0.6, 0.8) times 10 gives (0, 6, 8).
    ball->KickInDirection({0, 3, 4}, 10.0f);
    ExpectVec(ball->Velocity(), {0, 6, 8});
    ASSERT_EQ(launches.launches.size(), 1u);
    EXPECT_EQ(launches.launches[0].velocity, 0.0f) << "a kick in a direction announces no speed";
}

TEST_F(BallKinematicsTest, KickToPointRollsAlongTheGroundWithALittleLift) {
    ball->SetPosition({5, 0.3f, 5});
    ball->KickToPoint({5, 0, 15}, 10.0f);
    // The vertical part is a fixed 0.15, whatever the height of the ball.
    ExpectVec(ball->Velocity(), {0, 0.15f, 10});
    ASSERT_EQ(launches.launches.size(), 1u);
    EXPECT_EQ(launches.launches[0].flightTime, 0.0f);
    EXPECT_EQ(launches.launches[0].velocity, 10.0f);
    EXPECT_EQ(launches.launches[0].initial, Vec3(5, 0, 5)) << "the ground position, not the ball's height";
    EXPECT_EQ(launches.launches[0].target, Vec3(5, 0, 15));
}

TEST_F(BallKinematicsTest, KickToPointAtARaisedTargetShortensTheGroundComponent) {
    ball->KickToPoint({0, 10, 10}, 10.0f);
    // Power is spread along the 3-D direction first and the vertical part is then replaced by the
    // lift, so only 10 / sqrt(2) = 7.07 stays along the ground.
    const float along = 10.0f / std::sqrt(2.0f);
    ExpectVec(ball->Velocity(), {0, 0.15f, along});
}

TEST_F(BallKinematicsTest, LaunchToPointFliesAParabolaAtPowerOverTheGround) {
    ball->LaunchToPoint({20, 0, 0}, 10.0f);
    // 20 m at 10 m/s takes 2 s, and landing at the starting height needs half of gravity times
    // that: 9.81 m/s upwards.
    ExpectVec(ball->Velocity(), {10, 9.81f, 0});
    ASSERT_EQ(launches.launches.size(), 1u);
    EXPECT_FLOAT_EQ(launches.launches[0].flightTime, 2.0f);
    EXPECT_EQ(launches.launches[0].velocity, 10.0f);
    EXPECT_EQ(launches.launches[0].initial, Vec3(0, 0, 0));
    EXPECT_EQ(launches.launches[0].target, Vec3(20, 0, 0));
    // Without friction or damping the flight would come down on the target after the flight time.
    ExpectVec(ball->FuturePosition(2.0f), {20, 0, 0}, 1e-3f);
}

TEST_F(BallKinematicsTest, LaunchToPointToAHigherTargetAndAnyDirection) {
    ball->SetPosition({1, 1, 1});
    ball->LaunchToPoint({1 - 6, 3, 1 + 8}, 5.0f); // 10 m away: 2 s in the air, rising 2 m
    // Over the ground (-6, 8) in 2 s gives -3 and 4; the rise adds 2 m / 2 s = 1 to the 9.81.
    ExpectVec(ball->Velocity(), {-3, 2.0f / 2.0f + 9.81f, 4});
}

TEST_F(BallKinematicsTest, LaunchToPointReadsTheWorldsGravity) {
    engine::Physics::SetGravity({0, -5, 0});
    ball->LaunchToPoint({20, 0, 0}, 10.0f);
    EXPECT_NEAR(ball->Velocity().y, 5.0f, 1e-4f);
    // Trapping removes the launch velocity, leaving gravity alone: -0.5 * 5 * 2^2 = -10. The
    // prediction does not stop at the ground.
    ball->Trap();
    EXPECT_NEAR(ball->FuturePosition(2.0f).y, -10.0f, 1e-4f);
}

TEST_F(BallKinematicsTest, LaunchStraightUpOrWithoutPowerLeavesTheBallAtRestInsteadOfFlyingToInfinity) {
    // No ground distance means a flight time of 0, and no power below means an endless one; either
    // would put infinity or NaN into the velocity.
    ball->LaunchToPoint({0, 5, 0}, 10.0f);
    ExpectVec(ball->Velocity(), {0, 0, 0}, 0.0f);
    ball->LaunchToPoint({10, 0, 0}, 0.0f);
    ExpectVec(ball->Velocity(), {0, 0, 0}, 0.0f);
    // Both refused launches are still announced.
    ASSERT_EQ(launches.launches.size(), 2u);
    EXPECT_EQ(launches.launches[0].flightTime, 0.0f);
}

TEST_F(BallKinematicsTest, FuturePositionFollowsTheCurrentVelocityUnderGravity) {
    ball->SetPosition({2, 3, 4});
    EXPECT_EQ(ball->FuturePosition(0.0f), Vec3(2, 3, 4));
    ball->Rigidbody->SetVelocity({1, 2, -3});
    ExpectVec(ball->FuturePosition(0.0f), {2, 3, 4}, 0.0f);
    // After 0.5 s the height is 3 + 1 - 1.226, about 2.774.
    ExpectVec(ball->FuturePosition(0.5f), {2.5f, 3 + 1 - 0.5f * 9.81f * 0.25f, 2.5f});
}

TEST_F(BallKinematicsTest, FuturePositionTreatsACreepingBallAsStillOverTheGround) {
    ball->SetPosition({2, 3, 4});
    // At 5e-6 m/s the ball would drift 0.0005 m in 100 s, which the exact checks below would
    // notice.
    ball->Rigidbody->SetVelocity({5e-6f, 1, 5e-6f});
    const Vec3 later = ball->FuturePosition(100.0f);
    EXPECT_EQ(later.x, 2.0f);
    EXPECT_EQ(later.z, 4.0f);
}

} // namespace
} // namespace ballpitch
