// A run of goal kicks by the home keeper with nobody of his own to kick to: only the first of the
// match waits a second at the ball; each goes long to the wing, two in three to the left, at the
// depth of one of the side's three fixed wide men; and the kick's feet and hands follow its curves
// to the back of the ball.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "DistributionScene.h"
#include "engine/animation/Animator.h"
#include "match/ai/goalkeeper/GoToHomeMainState.h"
#include "match/ai/goalkeeper/GoalKeeperStateSupport.h"
#include "match/ai/goalkeeper/ProtectGoalMainState.h"
#include "match/ai/goalkeeper/TakeGoalKickMainState.h"
#include "match/ai/goalkeeper/WaitMainState.h"
#include "match/entities/IKTargets.h"
#include "match/entities/Pass.h"

namespace distributiontest {
namespace {

using engine::AvatarIKGoal;
using engine::Vec3;
using goalkeeper::AutomaticTakeGoalKick;
using goalkeeper::TakeGoalKickMainState;

constexpr Vec3 kGoalKickSpot{-9.16f, 0.11f, -39.5f};
// The long ball to the wing aims 40 from the middle, beyond the touch lines (30), and is brought in
// to 25.
constexpr float kWingX = 25.0f;
constexpr int kGoalKicks = 60;

struct GoalKickLog {
    int taken = 0;
    void Taken() { ++taken; }
};

class GoalKicks : public DistributionScene {
protected:
    void SetUp() override {
        DistributionScene::SetUp();
        AddKeeper();
        // The wide men are only places on the pitch for the kick; none of them is the keeper's to
        // pass to, so he never finds a receiver.
        const Vec3 wide[] = {{-22, 0, -5}, {22, 0, 3}, {-18, 0, 12}};
        for (const Vec3& at : wide) wideMen.push_back(AddPlayer(1, at, {0, 0, -1}));
        ball->passAtilan1 = wideMen[0];
        ball->passAtilan2 = wideMen[1];
        ball->passAtilan3 = wideMen[2];
        ball->kaleciVurusuPozisyonu = kGoalKickSpot;
        StartTendingGoal();
        keeper->Invoke_OnInstructedToWait();
        keeper->OnTakeGoalKick.Add<&GoalKickLog::Taken>(&goalKicks);
    }
    void TearDown() override {
        keeper->OnTakeGoalKick.Remove<&GoalKickLog::Taken>(&goalKicks);
        DistributionScene::TearDown();
    }
    const AutomaticTakeGoalKick& Kick() const {
        return *Machine().GetState<TakeGoalKickMainState>()->GetState<AutomaticTakeGoalKick>();
    }
    bool IsKicking() const { return IsIn<TakeGoalKickMainState, AutomaticTakeGoalKick>(); }

    // Once the kick has begun, every limb is drawn to the back of the ball as hard as its curve says.
    void ExpectLimbsOnBackOfBall(float& strongestRightFoot) const {
        const engine::Animator& animator = *keeper->Animator();
        const Vec3 back = ball->BallIkTargets().IkTargetBack->position();
        struct Limb {
            AvatarIKGoal goal;
            const char* curve;
        };
        const Limb limbs[] = {{AvatarIKGoal::LeftFoot, "WeightFootLeft"},
                              {AvatarIKGoal::LeftHand, "WeightHandLeft"},
                              {AvatarIKGoal::RightFoot, "WeightFootRight"},
                              {AvatarIKGoal::RightHand, "WeightHandRight"}};
        for (const Limb& limb : limbs) {
            EXPECT_FLOAT_EQ(animator.GetIKPositionWeight(limb.goal), animator.GetFloat(limb.curve)) << limb.curve;
            EXPECT_LT(engine::Vector3::Distance(animator.GetIKPosition(limb.goal), back), 1e-4f) << limb.curve;
        }
        strongestRightFoot = std::max(strongestRightFoot, animator.GetIKPositionWeight(AvatarIKGoal::RightFoot));
    }
    void ExpectLimbsFree() const {
        const engine::Animator& animator = *keeper->Animator();
        for (AvatarIKGoal goal :
             {AvatarIKGoal::LeftFoot, AvatarIKGoal::LeftHand, AvatarIKGoal::RightFoot, AvatarIKGoal::RightHand})
            EXPECT_EQ(animator.GetIKPositionWeight(goal), 0.0f);
    }

    std::vector<Player*> wideMen;
    GoalKickLog goalKicks;
};

TEST_F(GoalKicks, OnlyTheFirstWaitsAndEachGoesToTheWingAtAWideMansDepth) {
    int toWideMan[3] = {0, 0, 0};
    for (int kick = 0; kick < kGoalKicks; ++kick) {
        SCOPED_TRACE("goal kick " + std::to_string(kick + 1));
        keeper->Invoke_OnInstructedToTakeGoalKick();
        ASSERT_TRUE(IsIn<TakeGoalKickMainState>()) << StateName();

        // The wait at the ball: a second for the first goal kick, none after it.
        const int waited = FramesUntil([&] { return IsKicking(); }, 120);
        ASSERT_GT(waited, 0) << StateName();
        if (kick == 0) EXPECT_NEAR(waited * keepertest::kFrame, 1.0f, 1.5f * keepertest::kFrame);
        else EXPECT_EQ(waited, 1);

        float strongestRightFoot = 0.0f;
        const int launchesBefore = static_cast<int>(kicks.launches.size());
        ASSERT_GT(FramesUntil(
                      [&] {
                          if (IsKicking() && !Kick().HasKicked()) {
                              if (Kick().IsTakeGoalKickAnimationTriggered()) ExpectLimbsOnBackOfBall(strongestRightFoot);
                              else ExpectLimbsFree();
                          }
                          return goalKicks.taken > kick;
                      },
                      240),
                  0)
            << "the goal kick was never taken: " << StateName();
        // The kicking foot was on the ball as it struck it.
        EXPECT_GT(strongestRightFoot, 0.5f);

        ASSERT_TRUE(Kick().PlannedPass().has_value());
        const ::Pass pass = *Kick().PlannedPass();
        EXPECT_EQ(pass.Receiver, nullptr);
        ASSERT_EQ(static_cast<int>(kicks.launches.size()), launchesBefore + 1);
        EXPECT_LT(engine::Vector3::Distance(kicks.launches.back().to, pass.ToPosition), 1e-4f);

        // Which wide man's depth it went to says which way it had to go: the second's to the right,
        // the first's and third's to the left; always one above his height.
        int wideMan = -1;
        for (int k = 0; k < 3; ++k)
            if (std::fabs(pass.ToPosition.z - wideMen[k]->Position().z) < 1e-4f) wideMan = k;
        ASSERT_GE(wideMan, 0) << "aimed at depth " << pass.ToPosition.z;
        ++toWideMan[wideMan];
        EXPECT_FLOAT_EQ(pass.ToPosition.x, wideMan == 1 ? kWingX : -kWingX);
        EXPECT_FLOAT_EQ(pass.ToPosition.y, wideMen[wideMan]->Position().y + 1.0f);

        // Recovered from the kick, he heads home (and from there may go on to tend his goal).
        ASSERT_GT(FramesUntil([&] { return !IsIn<TakeGoalKickMainState>(); }, 60), 0) << StateName();
        EXPECT_TRUE(IsIn<goalkeeper::GoToHomeMainState>() || IsIn<goalkeeper::ProtectGoalMainState>()) << StateName();
        keeper->Invoke_OnInstructedToWait();
        ASSERT_TRUE(IsIn<goalkeeper::WaitMainState>()) << StateName();
    }
    EXPECT_EQ(goalKicks.taken, kGoalKicks);
    // Each of the three about as often, so two in three go to the left.
    for (int k = 0; k < 3; ++k) {
        EXPECT_GE(toWideMan[k], kGoalKicks / 6) << "wide man " << k + 1;
        EXPECT_LE(toWideMan[k], kGoalKicks / 2) << "wide man " << k + 1;
    }
    const float leftShare = static_cast<float>(toWideMan[0] + toWideMan[2]) / kGoalKicks;
    EXPECT_NEAR(leftShare, 2.0f / 3.0f, 0.15f);
}

} // namespace
} // namespace distributiontest
