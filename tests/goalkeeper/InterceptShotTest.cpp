// Saving a shot: the choice between a dive and a step, the catch and the parry at the end of them,
// the hands reaching for the ball, and the dive held still in the minute before the interval.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "KeeperScene.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Transform.h"
#include "match/ai/goalkeeper/GoToHomeMainState.h"
#include "match/ai/goalkeeper/GoalKeeperStateSupport.h"
#include "match/ai/goalkeeper/IdleMainState.h"
#include "match/ai/goalkeeper/InterceptShotMainState.h"
#include "match/ai/goalkeeper/ProtectGoalMainState.h"
#include "match/ai/goalkeeper/interceptshot/KeeperSaves.h"
#include "match/entities/Ball.h"
#include "match/entities/BallReference.h"
#include "match/entities/Player.h"
#include "match/management/TimeManager.h"

namespace keepertest {
namespace {

using engine::AvatarIKGoal;
using engine::Vec3;
using goalkeeper::DiveToInterceptPoint;
using goalkeeper::HoldBall;
using goalkeeper::IdleMainState;
using goalkeeper::InterceptShotMainState;
using goalkeeper::MoveToInterceptPoint;
using goalkeeper::ProtectGoalMainState;

// A keeper tending his goal one metre off the line, straight in front of the ball at `from`, faced by
// a shooter standing on the ball.
class Interception : public KeeperScene {
protected:
    void Prepare(const Vec3& from, const KeeperOptions& options = {}) {
        AddKeeper(options);
        shooter = AddPlayer(1, from, {0, 0, -1});
        PlaceBall(from);
        StartProtectingGoal();
        reports.Listen(*keeper);
        // Settle on the spot.
        Seconds(1.5f);
        ASSERT_TRUE(IsIn<ProtectGoalMainState>()) << StateName();
        ASSERT_NEAR(keeper->Position().x, from.x / 3.0f, 0.1f);
        ASSERT_NEAR(keeper->Position().z, -44.0f, 0.1f);
    }

    bool IsDiving() const { return IsIn<InterceptShotMainState, DiveToInterceptPoint>(); }
    bool IsStepping() const { return IsIn<InterceptShotMainState, MoveToInterceptPoint>(); }
    bool IsHolding() const { return IsIn<IdleMainState, HoldBall>(); }
    float BallToRightHand() const {
        return engine::Vector3::Distance(ball->Position(), keeper->BallRightHand()->position());
    }

    Player* shooter = nullptr;
    KeeperReports reports;
};

// The ball at (0, -24) struck at 15 m/s towards the right-hand side of the goal meets the keeper's
// line about 2.4 m to his right after 1.3 s; walking there takes him 0.6 s, which leaves time to dive.
constexpr Vec3 kDiveFrom{0, 0, -24};
constexpr Vec3 kDiveTo{2.5f, 1.0f, -45};
constexpr float kDivePower = 15.0f;

TEST_F(Interception, SlowShotWideOfHimIsDivedForAndCaught) {
    Prepare(kDiveFrom);
    Shoot(*shooter, kDiveFrom, kDiveTo, kDivePower);
    ASSERT_TRUE(IsDiving()) << StateName();
    const DiveToInterceptPoint* dive = StateOf<InterceptShotMainState>()->GetState<DiveToInterceptPoint>();
    EXPECT_TRUE(dive->IsBallCatchable());
    Frames(5);
    // Turn +1: the dive to his right plays.
    EXPECT_EQ(keeper->Animator()->CurrentStateName(goalkeeper::anim::DiveLayer), "DiveRight");

    ASSERT_GT(FramesUntil([&] { return keeper->HasBall; }, 120), 0) << StateName();
    EXPECT_TRUE(IsDiving()) << StateName();
    EXPECT_EQ(reports.gainedControlOfBall, 1);
    EXPECT_EQ(reports.punchedBall, 0);
    EXPECT_TRUE(IsBallKinematic());
    EXPECT_NEAR(keeper->Position().x, dive->FinalBallInterceptPoint().x, 0.5f);

    // He gets up with the ball once the dive animation is over, and holds it in his hands.
    ASSERT_GT(FramesUntil([&] { return IsHolding(); }, 240), 0) << StateName();
    EXPECT_TRUE(keeper->HasBall);
    EXPECT_TRUE(IsBallKinematic());
    Frames(1);
    EXPECT_LT(BallToRightHand(), 1e-3f);
    EXPECT_EQ(reports.gainedControlOfBall, 1);
}

TEST_F(Interception, HardShotCloseToHimIsSteppedToAndCaught) {
    // From 12 m at 25 m/s, just beside him: the ball is there in half a second, too soon for a dive.
    const Vec3 from{0, 0, -32};
    Prepare(from);
    Shoot(*shooter, from, {0.3f, 1.0f, -45}, 25.0f);
    ASSERT_TRUE(IsStepping()) << StateName();

    ASSERT_GT(FramesUntil([&] { return keeper->HasBall; }, 60), 0) << StateName();
    EXPECT_TRUE(IsStepping()) << StateName();
    EXPECT_TRUE(IsBallKinematic());
    // The team hears of a catch on the line too.
    EXPECT_EQ(reports.gainedControlOfBall, 1);

    ASSERT_GT(FramesUntil([&] { return IsHolding(); }, 120), 0) << StateName();
    EXPECT_TRUE(keeper->HasBall);
    Frames(1);
    EXPECT_LT(BallToRightHand(), 1e-3f);
    EXPECT_TRUE(keeper->Animator()->GetBool(goalkeeper::anim::HasBall));
}

TEST_F(Interception, StepThatMeetsNoBallGoesBackToTendingTheGoal) {
    const Vec3 from{0, 0, -32};
    Prepare(from);
    Shoot(*shooter, from, {1.2f, 1.0f, -45}, 25.0f);
    ASSERT_TRUE(IsStepping()) << StateName();
    // The ball is stopped dead where it was struck.
    PlaceBall(from);
    const MoveToInterceptPoint* step = StateOf<InterceptShotMainState>()->GetState<MoveToInterceptPoint>();
    ASSERT_GT(FramesUntil([&] { return step->IsCountingDown(); }, 60), 0);
    EXPECT_LE(engine::Vector3::Distance(keeper->Position(), step->InitialBallInterceptPoint()), 0.3f);
    // Half a second at the spot, then back to the goal.
    const int frames = FramesUntil([&] { return IsIn<ProtectGoalMainState>(); }, 60);
    EXPECT_NEAR(frames * kFrame, 0.5f, 2.5f * kFrame) << StateName();
    EXPECT_FALSE(keeper->HasBall);
}

TEST_F(Interception, ShotFasterThanHeCanHoldIsParriedStraightBackAtHalfItsSpeed) {
    // 35 m/s from 40 m: time enough to dive, too fast to catch.
    const Vec3 from{0, 0, -5};
    Prepare(from);
    Shoot(*shooter, from, {2.0f, 1.0f, -45}, 35.0f);
    ASSERT_TRUE(IsDiving()) << StateName();
    const DiveToInterceptPoint* dive = StateOf<InterceptShotMainState>()->GetState<DiveToInterceptPoint>();
    EXPECT_FALSE(dive->IsBallCatchable());

    Vec3 before = BallVelocity();
    const int frames = FramesUntil(
        [&] {
            if (dive->HasSavedBall()) return true;
            before = BallVelocity();
            return false;
        },
        120);
    ASSERT_GT(frames, 0) << StateName();
    const Vec3 after = BallVelocity();
    EXPECT_FALSE(keeper->HasBall);
    EXPECT_FALSE(IsBallKinematic());
    EXPECT_EQ(reports.gainedControlOfBall, 0);
    EXPECT_EQ(reports.punchedBall, 1);
    ASSERT_EQ(reports.controlledBall.size(), 1u);
    EXPECT_EQ(reports.controlledBall[0], keeper);
    // Met straight on, below his height: pushed out in front of him, the way he faces.
    const float speed = engine::Vector3::Magnitude(after);
    EXPECT_NEAR(speed, 0.5f * engine::Vector3::Magnitude(before), 0.03f * speed);
    EXPECT_GT(engine::Vector3::Dot(after / speed, keeper->transform().forward()), 0.999f);

    // Up again, he goes back to tending the goal.
    ASSERT_GT(FramesUntil([&] { return IsIn<ProtectGoalMainState>(); }, 240), 0) << StateName();
    EXPECT_EQ(reports.punchedBall, 1);
}

struct DiveReachCase {
    const char* name;
    Vec3 from;
    Vec3 to;
    float diveDistance;
    // Before Init's halving.
    float reach;
    float power;
    bool catchable;
};

class DiveReach : public Interception, public ::testing::WithParamInterface<DiveReachCase> {};

TEST_P(DiveReach, DiveStopsAtHisDiveDistanceAndHisReachDecidesTheCatch) {
    const DiveReachCase& c = GetParam();
    KeeperOptions options;
    options.diveDistance = c.diveDistance;
    options.reach = c.reach;
    Prepare(c.from, options);
    const Vec3 start = keeper->Position();
    Shoot(*shooter, c.from, c.to, c.power);
    ASSERT_TRUE(IsDiving()) << StateName();
    const DiveToInterceptPoint* dive = StateOf<InterceptShotMainState>()->GetState<DiveToInterceptPoint>();
    const Vec3 intercept =
        Player::GetPointOrthogonalToLine({c.from.x, 0, c.from.z}, {c.to.x, 0, c.to.z}, start);
    const float toIntercept = engine::Vector3::Distance(start, intercept);
    EXPECT_NEAR(dive->PlayerDiveDistance(), std::min(c.diveDistance, toIntercept), 1e-4f);
    EXPECT_NEAR(engine::Vector3::Distance(start, dive->FinalBallInterceptPoint()), dive->PlayerDiveDistance(), 1e-4f);
    EXPECT_EQ(dive->IsBallCatchable(), c.catchable);
    EXPECT_EQ(keeper->Animator()->GetBool(goalkeeper::anim::IsBallCatchable), c.catchable);
}

INSTANTIATE_TEST_SUITE_P(
    Keeper, DiveReach,
    // From kDiveFrom the meeting point is about 2.36 m away; from 40 m out, about 1.95 m.
    ::testing::Values(DiveReachCase{"ReachesAllTheWay", kDiveFrom, kDiveTo, 3.0f, 1.0f, kDivePower, true},
                      DiveReachCase{"ArmsMakeUpTheRest", kDiveFrom, kDiveTo, 2.0f, 1.0f, kDivePower, true},
                      DiveReachCase{"ArmsTooShort", kDiveFrom, kDiveTo, 1.0f, 1.0f, kDivePower, false},
                      DiveReachCase{"LongArmsMakeUpMore", kDiveFrom, kDiveTo, 1.0f, 3.0f, kDivePower, true},
                      DiveReachCase{"AtTheFastestHeCanHold", {0, 0, -5}, {2, 1, -45}, 3.0f, 1.0f, 30.0f, true},
                      DiveReachCase{"JustTooFastToHold", {0, 0, -5}, {2, 1, -45}, 3.0f, 1.0f, 30.5f, false}),
    [](const ::testing::TestParamInfo<DiveReachCase>& info) { return std::string(info.param.name); });

TEST_F(Interception, HandsReachForTheStandInBallAsTheBallArrives) {
    Prepare(kDiveFrom);
    Shoot(*shooter, kDiveFrom, kDiveTo, kDivePower);
    ASSERT_TRUE(IsDiving()) << StateName();
    const engine::Animator& animator = *keeper->Animator();
    const BallReference& reference = *keeper->BallReference();
    float strongest = 0.0f;
    FramesUntil(
        [&] {
            if (keeper->HasBall) return true;
            // The stand-in has left the keeper and sits on the ball.
            EXPECT_EQ(reference.transform().parent(), nullptr);
            EXPECT_LT(engine::Vector3::Distance(reference.transform().position(), ball->Position()), 1e-4f);
            const float weight = animator.GetIKPositionWeight(AvatarIKGoal::LeftHand);
            EXPECT_FLOAT_EQ(animator.GetIKPositionWeight(AvatarIKGoal::RightHand), weight);
            if (weight > strongest) {
                strongest = weight;
                EXPECT_LT(engine::Vector3::Distance(animator.GetIKPosition(AvatarIKGoal::LeftHand),
                                                    reference.BallIkTargets().IkTargetLeft->position()),
                          1e-4f);
            }
            return false;
        },
        120);
    // Far off the hands are free; as the ball comes in they are drawn to it.
    EXPECT_GT(strongest, 0.5f);
    ASSERT_TRUE(keeper->HasBall);
    // After the catch they let go slowly.
    Frames(1);
    const float held = animator.GetIKPositionWeight(AvatarIKGoal::LeftHand);
    Frames(6);
    const float later = animator.GetIKPositionWeight(AvatarIKGoal::LeftHand);
    EXPECT_GT(held, 0.9f);
    EXPECT_NEAR(held - later, 6 * kFrame * 0.25f, 1e-3f);
}

TEST_F(Interception, DiveStandsStillDuringMinuteFortyFour) {
    Clock().Minutes = 43;
    Prepare(kDiveFrom);
    Shoot(*shooter, kDiveFrom, kDiveTo, kDivePower);
    ASSERT_TRUE(IsDiving()) << StateName();
    const DiveToInterceptPoint* dive = StateOf<InterceptShotMainState>()->GetState<DiveToInterceptPoint>();
    Frames(5);
    Clock().Minutes = 44;
    Frames(1);
    const Vec3 frozenAt = keeper->Position();
    const float waitTime = dive->WaitTime();
    // Long past the ball's arrival: no move, no catch, no giving up.
    Seconds(3.0f);
    EXPECT_TRUE(IsDiving()) << StateName();
    EXPECT_EQ(keeper->Position(), frozenAt);
    EXPECT_EQ(dive->WaitTime(), waitTime);
    EXPECT_FALSE(keeper->HasBall);
    EXPECT_EQ(reports.gainedControlOfBall, 0);

    // Once the clock moves on, so does the dive: the ball is long gone, so he gives up.
    Clock().Minutes = 45;
    ASSERT_GT(FramesUntil([&] { return !IsDiving(); }, 120), 0);
    EXPECT_FALSE(keeper->HasBall);
    EXPECT_TRUE(IsIn<goalkeeper::GoToHomeMainState>() || IsIn<IdleMainState>()) << StateName();
}

TEST_F(Interception, DiveThatMissesEndsSoonAfterTheBallWasDue) {
    Prepare(kDiveFrom);
    Shoot(*shooter, kDiveFrom, kDiveTo, kDivePower);
    ASSERT_TRUE(IsDiving()) << StateName();
    const DiveToInterceptPoint* dive = StateOf<InterceptShotMainState>()->GetState<DiveToInterceptPoint>();
    const float due = dive->WaitTime();
    // The ball is stopped where it was struck and never arrives.
    PlaceBall(kDiveFrom);
    const int frames = FramesUntil([&] { return !IsDiving(); }, 240);
    EXPECT_NEAR(frames * kFrame, due, 1.5f * kFrame) << StateName();
    EXPECT_TRUE(IsIn<goalkeeper::GoToHomeMainState>()) << StateName();
    EXPECT_FALSE(keeper->HasBall);
}

} // namespace
} // namespace keepertest

namespace keepertest {
namespace {

// The fuller saves' measures: a keeper holds a slow ball by his rating and a fast one seldom, and
// gets his hands to a ball only within his standing reach of where the dive took him and below his
// jump.
TEST_F(Interception, FullerSavesHoldByRatingAndSpeedAndReachOnlySoFar) {
    KeeperOptions options;
    options.goalKeeping = 0.9f;
    AddKeeper(options);
    namespace saves = goalkeeper::saves;
    struct SpeedCase {
        float speed;
        float chance;
    };
    for (const SpeedCase& c : {SpeedCase{10.0f, 0.9f}, SpeedCase{15.0f, 0.9f}, SpeedCase{35.0f, 0.45f},
                               SpeedCase{55.0f, 0.05f}, SpeedCase{80.0f, 0.05f}})
        EXPECT_NEAR(saves::CatchChance(*keeper, c.speed), c.chance, 1e-5f) << c.speed << " m/s";
    EXPECT_FALSE(saves::KeeperDivesAndParries(*keeper)) << "a keeper without a side plays the plain saves";

    const Vec3 at = keeper->Position();
    const float standing = saves::StandingReach(*keeper);
    struct ReachCase {
        Vec3 ball;
        bool diveReaches;
        bool fingertips;
    };
    for (const ReachCase& c : {ReachCase{at + Vec3{0.2f * standing, 0.5f, 0}, true, false},
                               ReachCase{at + Vec3{0.9f * standing, 0.5f, 0}, true, true},
                               ReachCase{at + Vec3{-(standing - 0.05f), 1.0f, 0}, true, true},
                               ReachCase{at + Vec3{standing + 0.1f, 1.0f, 0}, false, true},
                               ReachCase{at + Vec3{0.5f, keeper->Height + keeper->ActuaJumpHeight + 0.6f, 0}, false, false}}) {
        EXPECT_EQ(saves::IsWithinDivingReach(*keeper, c.ball), c.diveReaches) << c.ball.x << ", " << c.ball.y;
        EXPECT_EQ(saves::IsAtEdgeOfReach(*keeper, c.ball), c.fingertips) << c.ball.x << ", " << c.ball.y;
    }
}

} // namespace
} // namespace keepertest
