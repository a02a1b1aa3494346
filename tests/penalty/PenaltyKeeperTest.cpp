/*
 * Checks the goalkeeper's state machine in the running shoot-out: ignoring wide shots, diving and
 * punching, and shifting position while it tends the goal. The tests let the keeper settle, place
 * the ball by hand and call Launch, after which the keeper's new state can be read at once,
 * without a frame in between. Frames are then stepped to see how the dive or the tending goes on.
 * The expected numbers come from the geometry of a goal plane at z 55.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PenaltyHarness.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"
#include "penalty/Ball.h"
#include "penalty/Goal.h"
#include "penalty/GoalKeeper.h"
#include "penalty/GoalKeeperFSM.h"
#include "penalty/RPGMovement.h"
#include "penalty/goalkeeper/IgnoreShotMainState.h"
#include "penalty/goalkeeper/InterceptShotMainState.h"
#include "penalty/goalkeeper/PunchBallMainState.h"
#include "penalty/goalkeeper/TendGoalMainState.h"

using namespace penaltytest;
using penalty::InterceptShotMainState;

namespace {

// Eleven units in front of the goal plane at z 55, towards which the shots here are aimed.
constexpr engine::Vec3 kSpot{0.0f, 0.11f, 44.0f};

// Two seconds in: the keeper tends its goal and the computer has not kicked yet.
void KeeperSettled(PenaltyHarness& shootOut) {
    shootOut.RunFor(2.0f);
    // ASSERT_TRUE leaves the function it stands in, so it needs a void return here and ends this
    // helper, not the calling test.
    ASSERT_TRUE(shootOut.keeper().FSM->IsCurrentState<penalty::TendGoalMainState>());
}

// Transform and rigid body are set to the same place, so neither can pull the ball back to where
// the other had it; Stop then takes away the motion it still had.
void PlaceBall(PenaltyHarness& shootOut, const engine::Vec3& at) {
    penalty::Ball& ball = shootOut.ball();
    ball.transform().SetPosition(at);
    ball.Rigidbody->SetPosition(at);
    ball.Stop();
}

// Drops the height, so distances to the keeper are measured along the ground.
engine::Vec3 Flat(engine::Vec3 v) { return {v.x, 0.0f, v.z}; }

} // namespace

TEST(PenaltyKeeperTest, AShotAimedOutsideTheMouthIsIgnoredUntilTheReset) {
    PenaltyHarness shootOut;
    KeeperSettled(shootOut);
    shootOut.ball().Launch(15.0f, {5.0f, 1.0f, 55.0f});
    EXPECT_TRUE(shootOut.keeper().FSM->IsCurrentState<penalty::IgnoreShotMainState>());
    EXPECT_FALSE(shootOut.keeper().RPGMovement->Steer);
    shootOut.RunFor(1.5f);
    EXPECT_TRUE(shootOut.keeper().FSM->IsCurrentState<penalty::IgnoreShotMainState>());
}

TEST(PenaltyKeeperTest, AShotStraightAtTheKeeperIsTestedAgainstTheRightHandFirst) {
    PenaltyHarness shootOut;
    KeeperSettled(shootOut);
    penalty::GoalKeeper& keeper = shootOut.keeper();
    const engine::Vec3 chest = keeper.transform().position() + engine::Vec3{0.0f, 1.2f, 0.0f};
    // So fast that in one frame the ball passes within reach of both hands.
    PlaceBall(shootOut, chest + engine::Vec3{0.0f, 0.0f, -3.0f});
    // At 400 units a second the ball covers about 6.7 in one frame, more than the 3 that separate
    // it from the keeper, so a single step carries it past.
    shootOut.ball().Launch(400.0f, {chest.x, chest.y, 55.0f});
    auto* dive = keeper.FSM->GetCurrentState<InterceptShotMainState>();
    ASSERT_NE(dive, nullptr);
    EXPECT_EQ(dive->_turn, 0.0f);
    shootOut.Step();
    EXPECT_TRUE(keeper.FSM->IsCurrentState<penalty::PunchBallMainState>());
    // The dive object is still read after the machine has moved on to the punch, since it keeps
    // the result of the hand test.
    EXPECT_TRUE(dive->BallTrapable);
    EXPECT_EQ(dive->ReachingHand, InterceptShotMainState::Hand::Right);
}

TEST(PenaltyKeeperTest, AShotWiderThanReachAndJumpStaysOutOfTheHandsThoughTheKeeperDivesItsJump) {
    PenaltyHarness shootOut;
    KeeperSettled(shootOut);
    penalty::GoalKeeper& keeper = shootOut.keeper();
    PlaceBall(shootOut, kSpot);
    const engine::Vec3 standing = Flat(keeper.transform().position());
    shootOut.ball().Launch(15.0f, {3.4f, 1.0f, 55.0f});
    auto* dive = keeper.FSM->GetCurrentState<InterceptShotMainState>();
    ASSERT_NE(dive, nullptr);
    const float sideways = engine::Vector3::Distance(standing, dive->_orthogonalPointToPlayerPositionOnBallPath);
    // Guards the premise: were the path within reach, the checks below would prove nothing about a
    // wide shot.
    ASSERT_GT(sideways, keeper.DiveReach());
    // The steering target is held to the jump distance, short of the point on the ball's path that
    // lies nearest to the keeper.
    EXPECT_NEAR(engine::Vector3::Distance(standing, dive->_playerSteeringTarget), keeper._jumpDistance, 1e-4f);
    // The shot travels about 11.5 units at 15 a second, some 0.77 s, so two seconds are ample.
    ASSERT_TRUE(shootOut.RunUntil([&] { return !keeper.FSM->IsCurrentState<InterceptShotMainState>(); }, 2.0f));
    // The punch state follows even when the ball is missed; BallTrapable is what tells a miss from
    // a save.
    EXPECT_TRUE(keeper.FSM->IsCurrentState<penalty::PunchBallMainState>());
    EXPECT_FALSE(dive->BallTrapable);
}

TEST(PenaltyKeeperTest, ADiveSpeedOfOneCapsTheMovementAtTwoMetresASecond) {
    PenaltyHarness shootOut;
    KeeperSettled(shootOut);
    penalty::GoalKeeper& keeper = shootOut.keeper();
    keeper._diveSpeed = 1.0f;
    PlaceBall(shootOut, kSpot);
    // Fast and wide: the dive would need far more than 2 m/s.
    shootOut.ball().Launch(30.0f, {3.4f, 1.0f, 55.0f});
    ASSERT_TRUE(keeper.FSM->IsCurrentState<InterceptShotMainState>());
    EXPECT_FLOAT_EQ(keeper.RPGMovement->Speed, 2.0f);
    EXPECT_TRUE(keeper.RPGMovement->Steer);
}

// One skill level and what it should lead to: 12 frames are 0.2 s and 18 are 0.3 s, and the wander
// allowed at 0.85 is the 0.15 missing from perfect skill.
struct TendingCase {
    const char* name;
    float goalKeeping;
    int framesBetweenUpdates; // at 60 frames a second
    float maxWander;
};

class TendGoalTimingTest : public ::testing::TestWithParam<TendingCase> {};

TEST_P(TendGoalTimingTest, RepositionsOnItsSkillsBeatWithItsSkillsWander) {
    const TendingCase& c = GetParam();
    PenaltyHarness shootOut;
    KeeperSettled(shootOut);
    penalty::GoalKeeper& keeper = shootOut.keeper();
    keeper._goalKeeping = c.goalKeeping;
    keeper.FSM->ChangeState<penalty::TendGoalMainState>();
    auto* tending = keeper.FSM->GetCurrentState<penalty::TendGoalMainState>();
    // Kinematic, so that gravity does not move the ball between the positions the loop gives it.
    shootOut.ball().Rigidbody->SetIsKinematic(true);

    const engine::Transform& goal = shootOut.goal().transform();
    std::vector<int> updates;
    engine::Vec3 last = tending->_steeringTarget;
    // 150 frames are 2.5 s, room for about eight updates at the slower beat.
    for (int frame = 0; frame < 150; ++frame) {
        // The ball keeps moving, so every due update finds it somewhere new.
        const engine::Vec3 ball{-3.0f + 0.04f * static_cast<float>(frame), 0.11f, 44.0f};
        shootOut.ball().transform().SetPosition(ball);
        shootOut.Step();
        // A changed target is the sign of an update; frames that leave it alone are skipped.
        if (tending->_steeringTarget == last) continue;
        last = tending->_steeringTarget;
        updates.push_back(frame);
        // Works out the target again from the ball position the update used: a third of the ball's
        // sideways offset, held within 2.14 either way, and 3 in front of the goal. An offset of
        // 1.5 gives 0.5. What differs from this is the wander.
        const engine::Vec3 local = goal.InverseTransformPoint(tending->_prevBallPosition);
        const engine::Vec3 exact = goal.TransformPoint({std::clamp(local.x / 3.0f, -2.14f, 2.14f), local.y, 3.0f});
        EXPECT_LE(std::abs(last.x - exact.x), c.maxWander + 1e-5f);
        EXPECT_LE(std::abs(last.z - exact.z), c.maxWander + 1e-5f);
    }
    ASSERT_GE(updates.size(), 5u);
    // Compares the gaps between updates, not the first update itself, whose frame depends on when
    // the state was entered. One frame of slack allows for rounding in the summed frame times.
    for (std::size_t i = 1; i < updates.size(); ++i)
        EXPECT_NEAR(updates[i] - updates[i - 1], c.framesBetweenUpdates, 1) << "update " << i;
}

INSTANTIATE_TEST_SUITE_P(Skills, TendGoalTimingTest,
                         ::testing::Values(TendingCase{"Perfect", 1.0f, 12, 0.0f},
                                           TendingCase{"Default", 0.85f, 18, 0.15f}),
                         [](const auto& info) { return std::string(info.param.name); });
