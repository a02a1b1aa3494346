// A loose ball in the keeper's own area: he runs to it, scoops it up with his hands, stands up
// with it and, his two seconds of holding spent, throws it to a team-mate once.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "DistributionScene.h"
#include "engine/animation/Animator.h"
#include "match/ai/goalkeeper/ChaseBallMainState.h"
#include "match/ai/goalkeeper/GoalKeeperStateSupport.h"
#include "match/ai/goalkeeper/IdleMainState.h"
#include "match/ai/goalkeeper/PutBallBackIntoPlayMainState.h"
#include "match/ai/goalkeeper/WaitMainState.h"
#include "match/entities/IKTargets.h"

namespace distributiontest {
namespace {

using engine::AvatarIKGoal;
using engine::Vec3;
using goalkeeper::ChaseBallMainState;
using goalkeeper::GetBall;
using goalkeeper::HoldBall;
using goalkeeper::IdleMainState;
using goalkeeper::RunDownBall;
using keepertest::kFrame;

// Six metres out, a little to his right, well inside his area.
constexpr Vec3 kLooseBall{3, 0, -38};
// The scoop's moment of contact, 0.36 s into its 0.9 s.
constexpr float kScoopContact = 0.36f;

class PickUp : public DistributionScene {
protected:
    void SetUp() override {
        DistributionScene::SetUp();
        AddKeeper();
        mate = AddPlayer(0, {8, 0, -24});
        AddPlayer(1, {-20, 0, 5}, {0, 0, -1});
        PlaceBall(kLooseBall);
        StartTendingGoal();
        mate->OnInstructedToReceiveBall.Add<&ReceiveLog::Record>(&mateTold);
        Seconds(0.5f);
    }
    void TearDown() override {
        if (mate) mate->OnInstructedToReceiveBall.Remove<&ReceiveLog::Record>(&mateTold);
        DistributionScene::TearDown();
    }
    // Sends him after the ball and steps until he starts to scoop it up.
    void RunToBall() {
        SendAfterBall();
        ASSERT_TRUE((IsIn<ChaseBallMainState, RunDownBall>())) << StateName();
        ASSERT_GT(FramesUntil([&] { return IsScooping(); }, 360), 0) << "he never reached the ball: " << StateName();
    }
    bool IsScooping() const { return IsIn<ChaseBallMainState, GetBall>(); }
    bool IsHolding() const { return IsIn<IdleMainState, HoldBall>(); }
    const GetBall& Scoop() const { return *Machine().GetState<ChaseBallMainState>()->GetState<GetBall>(); }

    Player* mate = nullptr;
    ReceiveLog mateTold;
};

TEST_F(PickUp, HeScoopsTheBallUpWithBothHandsAndIdlesHoldingIt) {
    RunToBall();
    // From the first moment of the scoop the ball is his, and his team hears of it.
    EXPECT_TRUE(keeper->HasBall);
    EXPECT_TRUE(IsBallKinematic());
    EXPECT_EQ(ball->OwnerWithLastTouch, keeper);
    EXPECT_EQ(reports.gainedControlOfBall, 1);
    const Vec3 lying = ball->Position();
    const engine::Animator& animator = *keeper->Animator();
    const IKTargets& targets = ball->BallIkTargets();

    // Bending for it: the ball lies still while the scoop's curves draw his hands to its sides.
    float strongestHand = 0.0f;
    int frames = 0;
    for (; frames < 120 && !Scoop().hasGrabbedBall; ++frames) {
        Frames(1);
        if (Scoop().hasGrabbedBall) break;
        ASSERT_LT(engine::Vector3::Distance(ball->Position(), lying), 1e-4f);
        const float left = animator.GetIKPositionWeight(AvatarIKGoal::LeftHand);
        EXPECT_FLOAT_EQ(left, animator.GetFloat(goalkeeper::anim::WeightHandLeft));
        EXPECT_FLOAT_EQ(animator.GetIKPositionWeight(AvatarIKGoal::RightHand),
                        animator.GetFloat(goalkeeper::anim::WeightHandRight));
        EXPECT_LT(engine::Vector3::Distance(animator.GetIKPosition(AvatarIKGoal::LeftHand),
                                            targets.IkTargetLeft->position()),
                  1e-4f);
        EXPECT_LT(engine::Vector3::Distance(animator.GetIKPosition(AvatarIKGoal::RightHand),
                                            targets.IkTargetRight->position()),
                  1e-4f);
        EXPECT_EQ(animator.GetIKPositionWeight(AvatarIKGoal::LeftFoot), 0.0f);
        strongestHand = std::max(strongestHand, left);
    }
    // The animation's contact, not the fallback wait, put the ball in his hands.
    ASSERT_TRUE(Scoop().hasGrabbedBall);
    EXPECT_NEAR(frames * kFrame, kScoopContact, 0.1f);
    EXPECT_GT(strongestHand, 0.9f);

    // Standing up with it: in his hands, the IK let go, until the scoop has played out.
    const int standUp = FramesUntil(
        [&] {
            if (IsScooping()) {
                EXPECT_LT(BallToRightHand(), 1e-4f);
                EXPECT_EQ(animator.GetIKPositionWeight(AvatarIKGoal::LeftHand), 0.0f);
            }
            return !IsScooping();
        },
        120);
    ASSERT_GT(standUp, 0);
    EXPECT_TRUE(IsHolding()) << StateName();
    EXPECT_EQ(animator.CurrentStateName(goalkeeper::anim::DistributionLayer), goalkeeper::anim::RestState);
    EXPECT_LT((frames + standUp) * kFrame, 1.0f) << "he stood up by the fallback, not with the animation";
    EXPECT_TRUE(keeper->HasBall);
    EXPECT_LT(BallToRightHand(), 1e-4f);
    EXPECT_EQ(reports.gainedControlOfBall, 1);
}

TEST_F(PickUp, HeldBallIsThrownToATeamMateOnce) {
    RunToBall();
    ASSERT_GT(FramesUntil([&] { return IsHolding(); }, 120), 0) << StateName();
    // Two seconds of holding, then the throw.
    ASSERT_GT(FramesUntil([&] { return reports.putBallBackIntoPlay > 0; }, 360), 0) << StateName();
    EXPECT_FALSE(keeper->HasBall);
    EXPECT_FALSE(IsBallKinematic());
    ASSERT_EQ(kicks.launches.size(), 1u);
    EXPECT_LT(GroundDistance(kicks.launches[0].to, mate->Position()), 3.0f);
    EXPECT_EQ(mateTold.told, 1);

    // Only the one throw: he goes back to idling without the ball.
    Seconds(3.0f);
    EXPECT_EQ(reports.putBallBackIntoPlay, 1);
    EXPECT_EQ(kicks.launches.size(), 1u);
    EXPECT_EQ(mateTold.told, 1);
    EXPECT_FALSE(keeper->HasBall);
    EXPECT_FALSE(IsIn<goalkeeper::PutBallBackIntoPlayMainState>()) << StateName();
}

// What keeps the scoop from playing out as it should, and how long he then takes to stand up with
// the ball: without the contact he takes the ball after a second, and stands up at once if the
// animation is over; with the animation stuck he waits a second more.
struct StalledScoopCase {
    const char* name;
    void (*stall)(engine::Animator&);
    float standsUpAfter;
};
void PrintTo(const StalledScoopCase& c, std::ostream* os) { *os << c.name; }

class StalledScoop : public PickUp, public ::testing::WithParamInterface<StalledScoopCase> {};

TEST_P(StalledScoop, HeStillTakesTheBallAndStandsUp) {
    RunToBall();
    // Stalled once he has begun to bend, before the contact.
    constexpr int kBending = 9;
    Frames(kBending);
    ASSERT_TRUE(IsScooping());
    ASSERT_EQ(keeper->Animator()->CurrentStateName(goalkeeper::anim::DistributionLayer), "ScoopBall");
    GetParam().stall(*keeper->Animator());
    const int frames = FramesUntil([&] { return !IsScooping(); }, 240);
    ASSERT_GT(frames, 0) << "he is still bent over the ball";
    EXPECT_NEAR((kBending + frames) * kFrame, GetParam().standsUpAfter, 2.5f * kFrame);
    EXPECT_TRUE(IsHolding()) << StateName();
    EXPECT_TRUE(keeper->HasBall);
    EXPECT_LT(BallToRightHand(), 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Keeper, StalledScoop,
    ::testing::Values(
        // A silenced layer plays on but raises no event.
        StalledScoopCase{"ContactNeverComes",
                         [](engine::Animator& a) { a.SetLayerWeight(goalkeeper::anim::DistributionLayer, 0.0f); },
                         GetBall::MaxGrabWait},
        StalledScoopCase{"AnimationStandsStill", [](engine::Animator& a) { a.speed = 0.0f; },
                         GetBall::MaxGrabWait + GetBall::MaxStandUpWait}),
    [](const ::testing::TestParamInfo<StalledScoopCase>& info) { return std::string(info.param.name); });

// Words from his team while he is bending for the ball. Being sent home is his team's answer to his
// having the ball, and he finishes the pick-up; told to wait (play has stopped), he leaves the ball
// lying where it is.
struct CallDuringScoopCase {
    const char* name;
    void (*call)(Player&);
    bool keepsBall;
};
void PrintTo(const CallDuringScoopCase& c, std::ostream* os) { *os << c.name; }

class CallDuringScoop : public PickUp, public ::testing::WithParamInterface<CallDuringScoopCase> {};

TEST_P(CallDuringScoop, OnlyAStoppageTakesTheBallFromHim) {
    RunToBall();
    Frames(6);
    GetParam().call(*keeper);
    Frames(90);
    EXPECT_EQ(keeper->HasBall, GetParam().keepsBall);
    EXPECT_EQ(IsBallKinematic(), GetParam().keepsBall);
    if (GetParam().keepsBall) {
        EXPECT_TRUE(IsHolding()) << StateName();
        EXPECT_LT(BallToRightHand(), 1e-4f);
    } else {
        EXPECT_TRUE(IsIn<goalkeeper::WaitMainState>()) << StateName();
        EXPECT_LT(GroundDistance(ball->Position(), kLooseBall), 1.5f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Keeper, CallDuringScoop,
    ::testing::Values(CallDuringScoopCase{"GoHome", [](Player& k) { k.Invoke_OnInstructedGoToHome(); }, true},
                      CallDuringScoopCase{"Wait", [](Player& k) { k.Invoke_OnInstructedToWait(); }, false}),
    [](const ::testing::TestParamInfo<CallDuringScoopCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace distributiontest
