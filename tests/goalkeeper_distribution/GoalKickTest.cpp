// The goalkeeper's goal kick in the match as the game builds it: from the stoppage the keeper takes
// the kick from the spot, the ball is struck once towards a point between the touch lines, the team
// hears of it and the match plays on.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <memory>

#include "engine/core/Clock.h"
#include "engine/physics/Rigidbody.h"
#include "fsm/IState.h"
#include "match/ai/goalkeeper/GoalKeeperFSM.h"
#include "match/ai/goalkeeper/TakeGoalKickMainState.h"
#include "match/ai/team/GoalKickMainState.h"
#include "match/ai/team/TeamFSM.h"
#include "match/entities/Ball.h"
#include "match/entities/Player.h"
#include "match/entities/Team.h"
#include "match/management/MatchManager.h"
#include "support/MatchHarness.h"

namespace distributiontest {
namespace {

using engine::Vec3;
using goalkeeper::AutomaticTakeGoalKick;
using matchtest::MatchHarness;

TEST(GoalKickTarget, StaysBetweenTheTouchLines) {
    struct Case {
        Vec3 target;
        Vec3 expected;
    };
    const Case cases[] = {
        {{-40, 1, -20}, {-25, 1, -20}}, {{40, 1, -20}, {25, 1, -20}}, {{30, 0, 5}, {25, 0, 5}},
        {{-30, 0, 5}, {-25, 0, 5}},     {{29.9f, 0, 5}, {29.9f, 0, 5}}, {{-12, 0, 10}, {-12, 0, 10}},
        {{0, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        const Vec3 inside = AutomaticTakeGoalKick::KeepInsideTouchLines(c.target);
        EXPECT_FLOAT_EQ(inside.x, c.expected.x) << c.target.x;
        EXPECT_FLOAT_EQ(inside.y, c.expected.y);
        EXPECT_FLOAT_EQ(inside.z, c.expected.z);
    }
}

// Counts how often a keeper's goal kick is reported and how often the ball is struck.
struct KickCounter {
    int goalKicks = 0;
    int launches = 0;
    void GoalKick() { ++goalKicks; }
    void Launch(float, float, Vec3, Vec3) { ++launches; }
};

class GoalKickTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Clock::SetSource([] { return std::chrono::system_clock::time_point(std::chrono::milliseconds(500)); });
        match = std::make_unique<MatchHarness>();
        ASSERT_TRUE(match->StartMatch());
        home = &match->homeTeam();
        ASSERT_TRUE(RunUntil([&] { return BallInPlay(); }, 10.0f)) << "the match never kicked off";
        match->RunFor(2.0f);
        // The ball in open play, not in a keeper's hands.
        ASSERT_TRUE(RunUntil(
            [&] {
                return BallInPlay() && !match->homeTeam().GoalKeeper()->HasBall &&
                       !match->awayTeam().GoalKeeper()->HasBall;
            },
            20.0f));
    }
    void TearDown() override {
        match.reset();
        engine::Clock::SetSource({});
    }

    bool BallInPlay() const { return match->BallInPlay(); }
    bool RunUntil(const std::function<bool()>& done, float seconds) const { return match->RunUntil(done, seconds); }
    // A still ball over the home goal line, last touched by an away player: the home side's goal kick.
    void PutBallOverHomeGoalLine() const {
        match->LetGoOfTheBall();
        Ball& ball = match->ball();
        ball.OwnerWithLastTouch = match->awayTeam().Players.at(9)->Player;
        ball.SetPosition({-15.0f, 0.11f, -46.0f});
    }

    std::unique_ptr<MatchHarness> match;
    Team* home = nullptr;
};

TEST_F(GoalKickTest, TheKeeperKicksOnceFromTheSpotToAPointOnThePitchAndPlayGoesOn) {
    PutBallOverHomeGoalLine();
    Player* keeper = home->GoalKeeper();
    ASSERT_NE(keeper, nullptr);
    GoalKeeperFSM& machine = *keeper->GoalKeeperFSM();
    ASSERT_TRUE(RunUntil([&] { return machine.IsCurrentState<goalkeeper::TakeGoalKickMainState>(); }, 8.0f))
        << "the keeper was never sent to take the goal kick; he is in "
        << (machine.CurrentState() ? machine.CurrentState()->StateName() : "none") << ", team in "
        << (home->FSM->CurrentState() ? home->FSM->CurrentState()->StateName() : "none") << ", ball at z "
        << match->ball().Position().z << " x " << match->ball().Position().x;
    const Vec3 spot = match->ball().kaleciVurusuPozisyonu;

    KickCounter counter;
    keeper->OnTakeGoalKick.Add<&KickCounter::GoalKick>(&counter);
    match->ball().OnBallLaunched.Add<&KickCounter::Launch>(&counter);

    // Until the kick the ball stays on the spot.
    ASSERT_TRUE(RunUntil(
        [&] {
            if (counter.goalKicks == 0) {
                EXPECT_LE(engine::Vector3::Distance(match->ball().Position(), spot), 0.05f);
            }
            return counter.goalKicks > 0;
        },
        4.0f))
        << "the goal kick was never taken";
    EXPECT_EQ(counter.launches, 1);
    EXPECT_EQ(match->ball().OwnerWithLastTouch, keeper);

    auto* takeGoalKick = machine.GetState<goalkeeper::TakeGoalKickMainState>();
    ASSERT_NE(takeGoalKick, nullptr);
    const auto& pass = takeGoalKick->GetState<AutomaticTakeGoalKick>()->PlannedPass();
    ASSERT_TRUE(pass.has_value());
    EXPECT_LT(std::fabs(pass->ToPosition.x), 30.0f);
    EXPECT_LT(std::fabs(pass->ToPosition.z), 45.0f);
    EXPECT_GT(engine::Vector3::Magnitude(match->ball().Velocity()), 1.0f) << "the ball never left the spot";

    match->ball().OnBallLaunched.Remove<&KickCounter::Launch>(&counter);

    // Struck once only: the keeper recovers and heads home, and the match is back in play.
    EXPECT_TRUE(RunUntil([&] { return !machine.IsCurrentState<goalkeeper::TakeGoalKickMainState>(); }, 2.0f));
    EXPECT_TRUE(RunUntil([&] { return BallInPlay(); }, 3.0f)) << "play never resumed after the goal kick";
    EXPECT_EQ(counter.goalKicks, 1);
    keeper->OnTakeGoalKick.Remove<&KickCounter::GoalKick>(&counter);
}

} // namespace
} // namespace distributiontest
