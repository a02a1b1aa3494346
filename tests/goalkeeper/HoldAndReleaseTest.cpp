// Holding a caught ball and putting it back into play: the walk out of the goal mouth, the two
// seconds of holding, the team's call to release, and the one throw to a team-mate.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "KeeperScene.h"
#include "common/PassTypesEnum.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/Transform.h"
#include "match/ai/goalkeeper/IdleMainState.h"
#include "match/ai/goalkeeper/PutBallBackIntoPlayMainState.h"
#include "match/ai/goalkeeper/WaitMainState.h"
#include "match/entities/Ball.h"
#include "match/entities/Player.h"

namespace keepertest {
namespace {

using engine::Vec3;
using goalkeeper::HoldBall;
using goalkeeper::IdleMainState;
using goalkeeper::PutBallBackIntoPlayMainState;
using goalkeeper::TakeCounterKick;

// A keeper standing in his goal mouth with the ball just caught, as a save leaves him, and one
// team-mate out in front of him with nobody near.
class HeldBall : public KeeperScene {
protected:
    void SetUp() override {
        KeeperScene::SetUp();
        AddKeeper();
        mate = AddPlayer(0, {4, 0, -28}, {0, 0, 1});
        AddPlayer(1, {-20, 0, 10}, {0, 0, -1});
        PlaceBall({0, 0, -43});
        Start();
        keeper->Invoke_OnInstructedToWait();
        reports.Listen(*keeper);
        // What a catch leaves behind.
        keeper->HasBall = true;
        ball->DisablePhysics();
    }

    void HoldIt() { Machine().ChangeState<IdleMainState>(); }
    bool IsHolding() const { return IsIn<IdleMainState, HoldBall>(); }
    bool IsPuttingBack() const { return IsIn<PutBallBackIntoPlayMainState>(); }
    float BallToRightHand() const {
        return engine::Vector3::Distance(ball->Position(), keeper->BallRightHand()->position());
    }

    Player* mate = nullptr;
    KeeperReports reports;
};

TEST_F(HeldBall, WalksOutOfHisGoalMouthWithTheBallInHisHands) {
    HoldIt();
    ASSERT_TRUE(IsHolding()) << StateName();
    const Vec3 start = keeper->Position();
    Seconds(1.0f);
    EXPECT_TRUE(IsHolding()) << StateName();
    EXPECT_TRUE(StateOf<IdleMainState>()->GetState<HoldBall>()->IsSteering());
    // Straight out along the goal's forward, at his jog (3 m/s here).
    EXPECT_NEAR(keeper->Position().z - start.z, 3.0f, 0.1f);
    EXPECT_NEAR(keeper->Position().x, start.x, 1e-4f);
    EXPECT_TRUE(IsBallKinematic());
    EXPECT_LT(BallToRightHand(), 1e-3f);
}

TEST_F(HeldBall, AfterTwoSecondsThrowsTheBallToATeamMateOnce) {
    HoldIt();
    const int held = FramesUntil([&] { return IsPuttingBack(); }, 300);
    ASSERT_GT(held, 0) << StateName();
    EXPECT_NEAR(held * kFrame, 2.0f, 1.5f * kFrame);

    ASSERT_GT(FramesUntil([&] { return reports.putBallBackIntoPlay > 0; }, 180), 0) << StateName();
    EXPECT_FALSE(keeper->HasBall);
    EXPECT_FALSE(IsBallKinematic());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PutBallBack"), 1);
    // On its way to the team-mate.
    const Vec3 velocity = BallVelocity();
    const Vec3 towardsMate = engine::Vector3::Normalized(Vec3{mate->Position().x - ball->Position().x, 0,
                                                              mate->Position().z - ball->Position().z});
    EXPECT_GT(engine::Vector3::Dot(engine::Vector3::Normalized(Vec3{velocity.x, 0, velocity.z}), towardsMate), 0.9f);

    // Released exactly once; a short recovery, then idling without the ball.
    ASSERT_GT(FramesUntil([&] { return IsIn<IdleMainState>(); }, 120), 0) << StateName();
    Seconds(1.0f);
    EXPECT_EQ(reports.putBallBackIntoPlay, 1);
    EXPECT_FALSE(keeper->HasBall);
}

TEST_F(HeldBall, TeamCanCallForTheBallBeforeTheTwoSecondsAreUp) {
    HoldIt();
    Frames(10);
    keeper->Invoke_OnInstructedToPutBallBackIntoPlay();
    EXPECT_TRUE(IsPuttingBack()) << StateName();
    ASSERT_GT(FramesUntil([&] { return reports.putBallBackIntoPlay > 0; }, 180), 0) << StateName();
    EXPECT_FALSE(IsBallKinematic());
}

TEST_F(HeldBall, HoldingTimeIsSpentOnceAMatch) {
    HoldIt();
    ASSERT_GT(FramesUntil([&] { return IsIn<IdleMainState>() && !keeper->HasBall; }, 600), 0) << StateName();
    // A second catch: the keeper does not hold on again.
    keeper->HasBall = true;
    ball->DisablePhysics();
    HoldIt();
    ASSERT_TRUE(IsHolding()) << StateName();
    Frames(1);
    EXPECT_TRUE(IsPuttingBack()) << StateName();
    ASSERT_GT(FramesUntil([&] { return reports.putBallBackIntoPlay == 2; }, 180), 0) << StateName();
}

TEST_F(HeldBall, WithNobodyToPassToHeStillLetsGo) {
    // The only team-mate goes off; no pass can be found, so the ball is thrown out in front.
    keeper->TeamMembers() = {keeper};
    HoldIt();
    ASSERT_GT(FramesUntil([&] { return reports.putBallBackIntoPlay > 0; }, 300), 0) << StateName();
    EXPECT_FALSE(IsBallKinematic());
    EXPECT_FALSE(keeper->HasBall);
    const TakeCounterKick* kick = StateOf<PutBallBackIntoPlayMainState>()->GetState<TakeCounterKick>();
    ASSERT_TRUE(kick->PlannedPass().has_value());
    EXPECT_EQ(kick->PlannedPass()->Receiver, nullptr);
    EXPECT_GT(BallVelocity().z, 0.0f);
}

TEST_F(HeldBall, CalledAwayBeforeTheThrowHeDropsTheBallRatherThanKeepIt) {
    HoldIt();
    keeper->Invoke_OnInstructedToPutBallBackIntoPlay();
    ASSERT_TRUE(IsPuttingBack()) << StateName();
    keeper->Invoke_OnInstructedToWait();
    EXPECT_TRUE(IsIn<goalkeeper::WaitMainState>()) << StateName();
    EXPECT_FALSE(keeper->HasBall);
    EXPECT_FALSE(IsBallKinematic());
    Seconds(1.0f);
    EXPECT_EQ(reports.putBallBackIntoPlay, 0);
}

} // namespace
} // namespace keepertest
