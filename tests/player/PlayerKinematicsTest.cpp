// Ball-travel sums and the geometry the pass planning stands on.
#include <gtest/gtest.h>

#include <cmath>

#include "PlayerWorld.h"

namespace playertest {
namespace {

using PlayerKinematics = PlayerWorld;

TEST(PlayerKinematicsMaths, FindPowerAddsWhatFrictionTakesAway) {
    const Vec3 from{0, 0, 0};
    const Vec3 to{10, 0, 0};
    EXPECT_NEAR(Player::FindPower(from, to, 5.0f, -3.0f), std::sqrt(85.0f), 1e-5f);
    EXPECT_FLOAT_EQ(Player::FindPower(from, to, 5.0f, 0.0f), 5.0f);
    // A friction that would speed the ball past the arrival speed needs no kick, never a NaN.
    EXPECT_FLOAT_EQ(Player::FindPower(from, to, 1.0f, 3.0f), 0.0f);
}

TEST(PlayerKinematicsMaths, TimeToTargetUnderFriction) {
    const Vec3 from{0, 0, 0};
    const Vec3 to{10, 0, 0};
    struct Case {
        float speed;
        float acceleration;
        float expected;
    };
    const Case cases[] = {
        {std::sqrt(85.0f), -3.0f, (std::sqrt(85.0f) - 5.0f) / 3.0f}, // arrives at 5 m/s after about 1.41 s
        {5.0f, -3.0f, -1.0f},                                      // stops after 4.2 m
        {10.0f, -3.0f, (10.0f - std::sqrt(40.0f)) / 3.0f},          // arrives at about 6.3 m/s
        {5.0f, 0.0f, 2.0f},                                         // no friction: distance over speed
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Player::TimeToTarget(from, to, c.speed, c.acceleration), c.expected, 1e-4f)
            << "speed " << c.speed << " acceleration " << c.acceleration;
    EXPECT_NEAR((std::sqrt(85.0f) - 5.0f) / 3.0f, 1.4065f, 1e-3f);
}

TEST(PlayerKinematicsMaths, PlainTimeToTarget) {
    EXPECT_FLOAT_EQ(Player::TimeToTarget(Vec3{0, 0, 0}, Vec3{0, 0, 12}, 4.0f), 3.0f);
    // A ball that is not struck never arrives; one already there takes no time.
    EXPECT_FLOAT_EQ(Player::TimeToTarget(Vec3{0, 0, 0}, Vec3{0, 0, 12}, 0.0f), -1.0f);
    EXPECT_FLOAT_EQ(Player::TimeToTarget(Vec3{1, 0, 1}, Vec3{1, 0, 1}, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(Player::TimeToTravel(2.0f, 8.0f, 3.0f), 2.0f);
}

TEST_F(PlayerKinematics, KickPowerIsClampedToWhatThePlayerCanKick) {
    Player* player = AddHome({0, 0, 0});
    player->ActualPower = 12.0f;
    EXPECT_FLOAT_EQ(player->ClampKickPower(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(player->ClampKickPower(7.5f), 7.5f);
    EXPECT_FLOAT_EQ(player->ClampKickPower(12.0f), 12.0f);
    EXPECT_FLOAT_EQ(player->ClampKickPower(12.5f), 12.0f);
}

TEST_F(PlayerKinematics, TenMetreShortPassKickAndTime) {
    Player* player = AddHome({0, 0, 0});
    float time = 0.0f;
    float power = 0.0f;
    ASSERT_TRUE(player->CanMakeShortPass({0, 0, 0}, {10, 0, 0}, nullptr, time, power, true, false));
    EXPECT_NEAR(power, std::sqrt(85.0f), 1e-4f);
    EXPECT_NEAR(time, 1.4065f, 1e-3f);
}

TEST_F(PlayerKinematics, AWeakKickerFallsShortOfTheTarget) {
    Player* player = AddHome({0, 0, 0});
    float time = 0.0f;
    float power = 0.0f;
    // 8 m/s still gets 10 m (arriving at 2 m/s after 2 s); 7 m/s stops after about 8.2 m.
    player->ActualPower = 8.0f;
    ASSERT_TRUE(player->CanMakeShortPass({0, 0, 0}, {10, 0, 0}, nullptr, time, power, true, false));
    EXPECT_FLOAT_EQ(power, 8.0f);
    EXPECT_NEAR(time, 2.0f, 1e-4f);
    player->ActualPower = 7.0f;
    EXPECT_FALSE(player->CanMakeShortPass({0, 0, 0}, {10, 0, 0}, nullptr, time, power, true, false));
    EXPECT_FLOAT_EQ(power, 7.0f);
    EXPECT_FLOAT_EQ(time, -1.0f);
}

TEST_F(PlayerKinematics, BallReachFromTheBallUsesItsFriction) {
    Player* player = AddHome({0, 0, 0});
    ball->SetPosition({0, 0.3f, 0}); // measured from the ground position below the ball
    float time = 0.0f;
    EXPECT_TRUE(player->CanBallReachPoint({0, 0, 10}, std::sqrt(85.0f), time));
    EXPECT_NEAR(time, 1.4065f, 1e-3f);
    EXPECT_FALSE(player->CanBallReachPoint({0, 0, 10}, 5.0f, time));
    EXPECT_TRUE(player->CanBallReachPoint({0, 0, 0}, {0, 0, 10}, 5.0f, time, false));
    EXPECT_FLOAT_EQ(time, 2.0f);
}

TEST(PlayerGeometry, PointBetweenTwoPointsProjectsStrictlyInsideTheSegment) {
    const Vec3 a{0, 0, 0};
    const Vec3 b{10, 0, 0};
    struct Case {
        Vec3 point;
        bool between;
    };
    const Case cases[] = {
        {{5, 0, 3}, true},       {{0.5f, 0, -8}, true},  {{12, 0, 1}, false}, {{-1, 0, 0}, false},
        {{0, 0, 4}, false},       // level with A: not inside
        {{10, 0, 4}, false},      // level with B
        {{0, 0, 0}, false},       // on A itself: no direction, no inside
    };
    for (const Case& c : cases)
        EXPECT_EQ(Player::IsPositionBetweenTwoPoints(a, b, c.point), c.between)
            << c.point.x << "," << c.point.z;
}

TEST(PlayerGeometry, FootOfThePerpendicularOnTheUnboundedLine) {
    const Vec3 from{0, 0, 0};
    const Vec3 to{0, 0, 10};
    const Vec3 inside = Player::GetPointOrthogonalToLine(from, to, {3, 0, 4});
    EXPECT_NEAR(inside.x, 0.0f, 1e-6f);
    EXPECT_NEAR(inside.z, 4.0f, 1e-6f);
    const Vec3 beyond = Player::GetPointOrthogonalToLine(from, to, {-2, 0, 25});
    EXPECT_NEAR(beyond.z, 25.0f, 1e-5f);
    const Vec3 degenerate = Player::GetPointOrthogonalToLine({1, 0, 2}, {1, 0, 2}, {7, 0, 7});
    EXPECT_EQ(degenerate, (Vec3{1, 0, 2}));
}

TEST(PlayerGeometry, CloserThanIsStrict) {
    EXPECT_TRUE(Player::IsPositionCloserThanPosition({0, 0, 0}, {1, 0, 0}, {2, 0, 0}));
    EXPECT_FALSE(Player::IsPositionCloserThanPosition({0, 0, 0}, {2, 0, 0}, {0, 0, 2}));
    EXPECT_FALSE(Player::IsPositionCloserThanPosition({0, 0, 0}, {3, 0, 0}, {2, 0, 0}));
}

} // namespace
} // namespace playertest
