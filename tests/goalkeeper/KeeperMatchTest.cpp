// The goalkeepers in the match as the game builds it, both sides run by the computer.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/MatchHarness.h"
#include "common/ActionUtility.h"
#include "engine/physics/Rigidbody.h"
#include "match/ai/goalkeeper/GoalKeeperFSM.h"
#include "match/ai/goalkeeper/IdleMainState.h"
#include "match/entities/Ball.h"
#include "match/entities/Player.h"
#include "match/management/MatchManager.h"
#include "scenes/GameSetup.h"

namespace keepertest {
namespace {

// The game's services stay up after the harness goes; the other tests here bring their own.
class KeeperMatch : public ::testing::Test {
protected:
    void TearDown() override { GameSetup::Shutdown(); }
};

struct Reports {
    int putBack = 0;
    void PutBack() { ++putBack; }
};

TEST_F(KeeperMatch, CaughtBallIsThrownBackIntoPlayOnceAndPlayGoesOn) {
    matchtest::MatchHarness match;
    ASSERT_TRUE(match.StartMatch()) << match.WarningText();
    // Once the kick-off is over and the ball is in open play.
    for (int frame = 0; frame < 1800 && match.manager().CurrentStateName().find("ExhaustHalf") == std::string::npos;
         ++frame)
        match.Step();
    ASSERT_NE(match.manager().CurrentStateName().find("ExhaustHalf"), std::string::npos);
    match.RunFor(1.0f);
    Player& keeper = *match.players(0).front();
    ASSERT_EQ(keeper.PlayerType(), PlayerTypes::Goalkeeper);
    Reports reports;
    keeper.OnPutBallBackIntoPlay.Add<&Reports::PutBack>(&reports);

    // The ball comes into his hands as a save leaves it, and his team hears of it.
    Ball& ball = match.ball();
    ball.DisablePhysics();
    ball.Trap();
    ball.SetPosition(keeper.BallRightHand()->position());
    keeper.HasBall = true;
    keeper.GoalKeeperFSM()->ChangeState<goalkeeper::IdleMainState>();
    ActionUtility::Invoke_Action(keeper.OnGoalKeeperGainedControlOfBall);

    int frames = 0;
    for (; frames < static_cast<int>(8.0f / matchtest::kFrame) && reports.putBack == 0; ++frames) {
        match.Step();
        // In his hands until the throw (a long throw goes from the left hand).
        if (keeper.HasBall) {
            const engine::Vec3 at = ball.Position();
            const float toHand = std::min(engine::Vector3::Distance(at, keeper.BallRightHand()->position()),
                                          engine::Vector3::Distance(at, keeper.BallLeftHand()->position()));
            ASSERT_LT(toHand, 0.05f);
        }
    }
    ASSERT_EQ(reports.putBack, 1) << "the keeper still holds the ball";
    EXPECT_FALSE(keeper.HasBall);
    EXPECT_FALSE(ball.Rigidbody->isKinematic());
    const engine::Vec3 releasedAt = ball.NormalizedPosition();

    // Play goes on: the ball moves away from him, and he throws only once.
    match.RunFor(3.0f);
    EXPECT_EQ(reports.putBack, 1);
    EXPECT_GT(engine::Vector3::Distance(ball.NormalizedPosition(), releasedAt), 1.0f);
    EXPECT_TRUE(match.warnings().empty()) << match.WarningText();
}

} // namespace
} // namespace keepertest
