// The keeper's run at a loose ball beyond his own area: he plays it on to a free team-mate, clears
// it with nobody free, and gives up a chase that would take him too far from his goal.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "DistributionScene.h"
#include "common/KickDecisions.h"
#include "common/PassTypesEnum.h"
#include "match/ai/goalkeeper/ChaseBallMainState.h"
#include "match/ai/goalkeeper/GoToHomeMainState.h"
#include "match/ai/goalkeeper/KickBallMainState.h"
#include "match/entities/Pass.h"

namespace distributiontest {
namespace {

using engine::Vec3;
using goalkeeper::ChaseBallMainState;
using goalkeeper::GoToHomeMainState;
using goalkeeper::KickBallMainState;

// The keeper's arrival speed of a long pass, as the scene sets him up.
constexpr float kLongPassArriveVelocity = 10.0f;
constexpr float kMaxWanderFromGoal = 30.0f;

enum class Outcome { Pass, Clear, GiveUp };

struct ChaseCase {
    const char* name;
    Vec3 ball;
    std::vector<Vec3> mates;
    std::vector<Vec3> opponents;
    Outcome outcome;
};
void PrintTo(const ChaseCase& c, std::ostream* os) { *os << c.name; }

class Chase : public DistributionScene, public ::testing::WithParamInterface<ChaseCase> {};

TEST_P(Chase, OutsideHisAreaHePlaysTheBallOnOrGivesUpFarFromGoal) {
    const ChaseCase& c = GetParam();
    AddKeeper();
    std::vector<Player*> mates;
    for (const Vec3& at : c.mates) mates.push_back(AddPlayer(0, at));
    for (const Vec3& at : c.opponents) AddPlayer(1, at, {0, 0, -1});
    PlaceBall(c.ball);
    StartTendingGoal();
    Seconds(0.5f);
    SendAfterBall();
    ASSERT_TRUE(IsIn<ChaseBallMainState>()) << StateName();

    float farthest = 0.0f;
    const int frames = FramesUntil(
        [&] {
            farthest = std::max(farthest, DistanceFromGoal());
            return !IsIn<ChaseBallMainState>();
        },
        900);
    ASSERT_GT(frames, 0) << "still chasing: " << StateName();
    // Never with the ball in his hands out here, and never beyond his range.
    EXPECT_FALSE(keeper->HasBall);
    EXPECT_FALSE(IsBallKinematic());
    EXPECT_LE(farthest, kMaxWanderFromGoal + 0.1f);

    if (c.outcome == Outcome::GiveUp) {
        EXPECT_TRUE(IsIn<GoToHomeMainState>()) << StateName();
        EXPECT_GT(GroundDistance(keeper->Position(), c.ball), 5.0f);
        Seconds(1.0f);
        EXPECT_TRUE(kicks.launches.empty());
        return;
    }

    ASSERT_TRUE(IsIn<KickBallMainState>()) << StateName();
    ASSERT_TRUE(keeper->Pass.has_value());
    const ::Pass pass = *keeper->Pass;
    if (c.outcome == Outcome::Pass) {
        EXPECT_EQ(keeper->KickDecision, KickDecisions::Pass);
        ASSERT_EQ(mates.size(), 1u);
        EXPECT_EQ(pass.Receiver, mates[0]);
    } else {
        EXPECT_EQ(keeper->KickDecision, KickDecisions::Clear);
        EXPECT_EQ(pass.PassType, PassTypesEnum::Long);
        EXPECT_EQ(pass.Receiver, nullptr);
    }

    // The kick goes where it was meant to, once, and he heads back to his goal.
    ASSERT_GT(FramesUntil([&] { return !kicks.launches.empty(); }, 90), 0) << "the ball was never kicked";
    EXPECT_FLOAT_EQ(kicks.launches[0].power, pass.KickPower);
    EXPECT_LT(engine::Vector3::Distance(kicks.launches[0].to, pass.ToPosition), 1e-4f);
    ASSERT_GT(FramesUntil([&] { return IsIn<GoToHomeMainState>(); }, 180), 0) << StateName();
    EXPECT_EQ(kicks.launches.size(), 1u);
}

// The ball two and a half metres beyond the edge of his area (z = -28.5), or fifteen beyond it.
INSTANTIATE_TEST_SUITE_P(
    Keeper, Chase,
    ::testing::Values(ChaseCase{"MateFreeUpField", {0, 0, -26}, {{10, 0, -14}}, {{-20, 0, 10}}, Outcome::Pass},
                      ChaseCase{"NobodyToPassTo", {0, 0, -26}, {}, {{-20, 0, 10}}, Outcome::Clear},
                      ChaseCase{"OnlyMateCloselyMarked", {0, 0, -26}, {{10, 0, -14}}, {{10, 0, -15}}, Outcome::Clear},
                      ChaseCase{"BallTooFarFromGoal", {0, 0, -8}, {{10, 0, -14}}, {}, Outcome::GiveUp}),
    [](const ::testing::TestParamInfo<ChaseCase>& info) { return std::string(info.param.name); });

// Clearances from several spots beyond his area, each with its own draw of length and power: each
// goes straight ahead of him, no farther than 40, at one to two times his long-pass arrival speed.
TEST_F(DistributionScene, ClearanceGoesStraightAheadAtMostFortyWithOneToTwiceTheLongPassSpeed) {
    AddKeeper();
    AddPlayer(1, {-25, 0, 20}, {0, 0, -1});
    const Vec3 spots[] = {{0, 0, -26}, {-8, 0, -27}, {9, 0, -25}, {-3, 0, -24}, {5, 0, -27},
                          {-12, 0, -26}, {2, 0, -25}, {12, 0, -27}};
    PlaceBall(spots[0]);
    StartTendingGoal();
    float shortest = 1e9f, longest = 0.0f, weakest = 1e9f, strongest = 0.0f;
    for (const Vec3& spot : spots) {
        SCOPED_TRACE(std::to_string(spot.x) + ", " + std::to_string(spot.z));
        ASSERT_GT(FramesUntil([&] { return !IsIn<KickBallMainState>() && DistanceFromGoal() < 5.0f; }, 900), 0)
            << "never back in his goal: " << StateName();
        PlaceBall(spot);
        Frames(1);
        SendAfterBall();
        ASSERT_TRUE(IsIn<ChaseBallMainState>()) << StateName();
        ASSERT_GT(FramesUntil([&] { return IsIn<KickBallMainState>(); }, 600), 0) << StateName();
        ASSERT_EQ(keeper->KickDecision, KickDecisions::Clear);
        const ::Pass pass = *keeper->Pass;
        const Vec3 ahead = engine::Vector3::Normalized(Vec3{keeper->transform().forward().x, 0.0f,
                                                            keeper->transform().forward().z});
        const Vec3 along{pass.ToPosition.x - pass.FromPosition.x, 0.0f, pass.ToPosition.z - pass.FromPosition.z};
        const float length = engine::Vector3::Magnitude(along);
        EXPECT_LE(length, 40.0f);
        // Straight ahead: no sideways part, and forwards.
        EXPECT_NEAR(along.x * ahead.z - along.z * ahead.x, 0.0f, 1e-3f * std::max(1.0f, length));
        EXPECT_GE(engine::Vector3::Dot(along, ahead), 0.0f);
        EXPECT_GE(pass.KickPower, kLongPassArriveVelocity);
        EXPECT_LE(pass.KickPower, 2.0f * kLongPassArriveVelocity);
        shortest = std::min(shortest, length);
        longest = std::max(longest, length);
        weakest = std::min(weakest, pass.KickPower);
        strongest = std::max(strongest, pass.KickPower);
        ASSERT_GT(FramesUntil([&] { return IsIn<GoToHomeMainState>(); }, 240), 0) << StateName();
    }
    // Drawn afresh each time, over the whole range.
    EXPECT_LT(shortest, 15.0f);
    EXPECT_GT(longest, 25.0f);
    EXPECT_LT(weakest, 14.0f);
    EXPECT_GT(strongest, 16.0f);
    EXPECT_EQ(kicks.launches.size(), std::size(spots));
}

} // namespace
} // namespace distributiontest
