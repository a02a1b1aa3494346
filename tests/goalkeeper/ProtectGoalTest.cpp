// Tending the goal: where the keeper stands for a ball, how often he looks again, which shots send
// him to save, and how his team's possession moves him between his goal and his home spot.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>
#include <string>

#include "KeeperScene.h"
#include "match/ai/goalkeeper/GoToHomeMainState.h"
#include "match/ai/goalkeeper/IdleMainState.h"
#include "match/ai/goalkeeper/InitMainState.h"
#include "match/ai/goalkeeper/InterceptShotMainState.h"
#include "match/ai/goalkeeper/ProtectGoalMainState.h"
#include "match/ai/goalkeeper/TakeGoalKickMainState.h"
#include "match/ai/goalkeeper/WaitMainState.h"
#include "match/entities/Ball.h"
#include "match/entities/Player.h"
#include "match/entities/RPGMovement.h"

namespace keepertest {
namespace {

using engine::Vec3;
using goalkeeper::GoToHomeMainState;
using goalkeeper::ProtectGoalMainState;

// Height is left out, so a keeper's position can be compared with a spot on the ground.
float GroundDistance(const Vec3& a, const Vec3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

std::string Show(const Vec3& v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

// ------------------------------------------------------------------------------------ start-up

using KeeperStartUp = KeeperScene;

// Each instruction is tried from the waiting state, which is why the keeper is told to wait again
// before every new one.
TEST_F(KeeperStartUp, WaitsForTheTeamThenFollowsItsInstructions) {
    AddKeeper();
    Start();
    EXPECT_TRUE(IsIn<goalkeeper::InitMainState>()) << StateName();
    // Instructions meant for a waiting keeper do nothing before he has been told to wait.
    keeper->Invoke_OnInstructedGoToHome();
    EXPECT_TRUE(IsIn<goalkeeper::InitMainState>()) << StateName();

    keeper->Invoke_OnInstructedToWait();
    EXPECT_TRUE(IsIn<goalkeeper::WaitMainState>()) << StateName();
    // Waiting also switches steering off, so he does not drift towards an old target.
    EXPECT_FALSE(keeper->RPGMovement()->Steer);
    keeper->Invoke_OnInstructedGoToHome();
    EXPECT_TRUE(IsIn<GoToHomeMainState>()) << StateName();
    keeper->Invoke_OnInstructedToWait();
    keeper->Invoke_OnInstructedToDefendCornerKick();
    EXPECT_TRUE(IsIn<ProtectGoalMainState>()) << StateName();
    keeper->Invoke_OnInstructedToWait();
    keeper->Invoke_OnInstructedToTakeGoalKick();
    EXPECT_TRUE(IsIn<goalkeeper::TakeGoalKickMainState>()) << StateName();
}

TEST_F(KeeperStartUp, TakesHisMatchValuesOnce) {
    KeeperOptions options;
    options.diveDistance = 2.5f;
    options.reach = 1.2f;
    AddKeeper(options);
    Start();
    // Init() halves the reach and scales the dive by the record's rating (1 here).
    EXPECT_FLOAT_EQ(keeper->ActualReach, 0.6f);
    EXPECT_FLOAT_EQ(keeper->ActuaDiveDistance, 2.5f);
    // More frames must not apply the values again: a second halving would turn 0.6 into 0.3.
    Frames(10);
    EXPECT_FLOAT_EQ(keeper->ActualReach, 0.6f);
}

// ------------------------------------------------------------------------------------ tending

struct TendCase {
    // Becomes the last part of the test's name, so it has to be unique within the list and made of
    // letters, digits or underscores.
    const char* name;
    Vec3 ball;
    // Where a perfect keeper stands: a third of the ball's sideways offset, clamped to the posts, one
    // metre in front of the line.
    Vec3 expected;
};

class TendingPosition : public KeeperScene, public ::testing::WithParamInterface<TendCase> {};

TEST_P(TendingPosition, StandsBetweenBallAndGoal) {
    const TendCase& c = GetParam();
    AddKeeper();
    PlaceBall(c.ball);
    StartProtectingGoal();
    // Time for the walk as well as the choice: the furthest spot is 3.66 m to the side, under a
    // second at 4 m/s, and a perfect keeper looks again within a second.
    Seconds(4.0f);
    const Vec3 target = StateOf<ProtectGoalMainState>()->SteeringTarget();
    EXPECT_NEAR(target.x, c.expected.x, 1e-4f) << Show(target);
    EXPECT_NEAR(target.z, c.expected.z, 1e-4f) << Show(target);
    // The target lies on the ground although the ball's centre is 0.11 m above it.
    EXPECT_FLOAT_EQ(target.y, 0.0f);
    // He gets there and stops.
    EXPECT_LE(GroundDistance(keeper->Position(), c.expected), 0.1f) << Show(keeper->Position());
    EXPECT_FALSE(keeper->RPGMovement()->Steer);
    EXPECT_TRUE(IsIn<ProtectGoalMainState>()) << StateName();
    // Facing the ball, though he came from standing still.
    EXPECT_TRUE(keeper->IsInfrontOfPlayer(ball->NormalizedPosition(), 5.0f));
}

// The first three cases follow the plain third: 6 / 3 = 2 and -9 / 3 = -3. In the last two the
// third would be 8.33 and -9.67, outside the mouth, so the post at 3.66 m limits it. In every case
// z is -45 + 1 = -44.
INSTANTIATE_TEST_SUITE_P(
    Keeper, TendingPosition,
    ::testing::Values(TendCase{"Central", {0, 0, -20}, {0, 0, -44}},
                      TendCase{"RightOfGoal", {6, 0, -30}, {2, 0, -44}},
                      TendCase{"LeftOfGoal", {-9, 0, -35}, {-3, 0, -44}},
                      // Far to either side the keeper stays at the near post, never outside the mouth.
                      TendCase{"FarRightClampedToPost", {25, 0, -40}, {3.66f, 0, -44}},
                      TendCase{"FarLeftClampedToPost", {-29, 0, -10}, {-3.66f, 0, -44}}),
    [](const ::testing::TestParamInfo<TendCase>& info) { return std::string(info.param.name); });

// The full waits between looks, and the spot chosen at each look, over `looks` looks.
struct Looks {
    // Both lists grow together, so entry i of each belongs to the same look.
    std::vector<float> waits;
    std::vector<Vec3> targets;
};

// Finds looks from outside by watching the state's countdown: it falls frame by frame and jumps up
// when a look sets a new wait. The frame limit ends the loop if looks stop coming, so the result
// can be shorter than asked for and callers check its size first.
Looks WatchLooks(const ProtectGoalMainState& state, int looks, const std::function<void(int)>& beforeFrame) {
    Looks seen;
    float previous = state.TimeSinceLastUpdate();
    for (int frame = 0; frame < 10000 && static_cast<int>(seen.waits.size()) < looks; ++frame) {
        // Passes the number of looks seen so far, so the ball is already in place for look i when
        // that look is taken, and targets[i] answers to that ball.
        beforeFrame(static_cast<int>(seen.waits.size()));
        KeeperScene::Frames(1);
        const float now = state.TimeSinceLastUpdate();
        // A look sets a fresh wait, of which this frame's time is already gone.
        if (now > previous) {
            // A fresh wait of 0.5 s reads about 0.483 at the end of its frame; adding the 1/60 s
            // back gives the full wait.
            seen.waits.push_back(now + kFrame);
            seen.targets.push_back(state.SteeringTarget());
        }
        previous = now;
    }
    return seen;
}

TEST_F(KeeperScene, PerfectKeeperStandsOnHisSpotAndLooksAgainWithinASecond) {
    AddKeeper();
    PlaceBall({6, 0, -30});
    StartProtectingGoal();
    const Looks looks = WatchLooks(*StateOf<ProtectGoalMainState>(), 20, [&](int look) {
        // The ball shifts 3 cm after each look, because a ball that stays put gives the keeper no
        // reason to choose a new spot.
        PlaceBall({6.0f + 0.03f * static_cast<float>(look), 0, -30});
    });
    ASSERT_EQ(looks.waits.size(), 20u);
    for (std::size_t i = 0; i < looks.waits.size(); ++i) {
        EXPECT_GE(looks.waits[i], 0.1f - 1e-4f);
        EXPECT_LE(looks.waits[i], 1.0f + 1e-4f);
        // At i = 10 the ball is at x = 6.3, so the spot has to be at x = 2.1.
        EXPECT_NEAR(looks.targets[i].x, (6.0f + 0.03f * static_cast<float>(i)) / 3.0f, 1e-4f);
        EXPECT_NEAR(looks.targets[i].z, -44.0f, 1e-4f);
    }
}

// With a rating of 0.5 the shortfall is also 0.5, which bounds the error in metres along x and z
// separately. The limits on the wait are twice those of the perfect keeper, 0.2 to 2 s.
TEST_F(KeeperScene, WeakerKeeperMisjudgesByUpToHisShortfallAndLooksAgainLessOften) {
    KeeperOptions options;
    options.goalKeeping = 0.5f;
    AddKeeper(options);
    PlaceBall({6, 0, -30});
    StartProtectingGoal();
    const Looks looks = WatchLooks(*StateOf<ProtectGoalMainState>(), 20, [&](int look) {
        PlaceBall({6.0f + 0.03f * static_cast<float>(look), 0, -30});
    });
    ASSERT_EQ(looks.waits.size(), 20u);
    float largestError = 0.0f;
    for (std::size_t i = 0; i < looks.waits.size(); ++i) {
        EXPECT_GE(looks.waits[i], 0.2f - 1e-4f);
        EXPECT_LE(looks.waits[i], 2.0f + 1e-4f);
        const Vec3 exact{(6.0f + 0.03f * static_cast<float>(i)) / 3.0f, 0, -44};
        EXPECT_LE(std::abs(looks.targets[i].x - exact.x), 0.5f + 1e-4f) << Show(looks.targets[i]);
        EXPECT_LE(std::abs(looks.targets[i].z - exact.z), 0.5f + 1e-4f) << Show(looks.targets[i]);
        largestError = std::max(largestError, GroundDistance(looks.targets[i], exact));
    }
    // Without this a keeper who never errs would pass the upper bounds above.
    EXPECT_GT(largestError, 0.1f);
}

TEST_F(KeeperScene, BallThatStaysPutLeavesTheSpotAlone) {
    KeeperOptions options;
    options.goalKeeping = 0.3f;
    AddKeeper(options);
    PlaceBall({5, 0, -25});
    StartProtectingGoal();
    ProtectGoalMainState* state = StateOf<ProtectGoalMainState>();
    Frames(1);
    const Vec3 first = state->SteeringTarget();
    // The exact spot is (1.667, -44). Were the first spot exact, the comparison at the end could
    // not show that an old misjudgement is kept.
    ASSERT_GT(std::hypot(first.x - 5.0f / 3.0f, first.z + 44.0f), 0.0f) << "a weak keeper's first spot is off";
    // Several looks later the spot has no new misjudgement: the ball has not moved.
    Seconds(8.0f);
    // Compared exactly, since even a small new misjudgement would change the target.
    EXPECT_EQ(state->SteeringTarget(), first);
}

// ------------------------------------------------------------------------------------ shots

struct ShotCase {
    const char* name;
    Vec3 from;
    Vec3 to;
    // Whether he should leave his tending for this shot; the stored shot is expected under the
    // same condition.
    bool saves;
};

class ShotAtGoal : public KeeperScene, public ::testing::WithParamInterface<ShotCase> {};

TEST_P(ShotAtGoal, OnlyAShotIntoHisOwnGoalIsGoneFor) {
    const ShotCase& c = GetParam();
    AddKeeper();
    // The shooter faces the goal he aims at: a shot from z = -25 to z = -45 turns him towards -z.
    Player* shooter = AddPlayer(1, c.from, {0, 0, c.to.z < c.from.z ? -1.0f : 1.0f});
    PlaceBall(c.from);
    StartProtectingGoal();
    Frames(2);
    Shoot(*shooter, c.from, c.to, 20.0f);
    // Checked with no frame in between, so the keeper has to decide within the call that strikes
    // the ball.
    EXPECT_EQ(IsIn<goalkeeper::InterceptShotMainState>(), c.saves) << StateName();
    EXPECT_EQ(keeper->Shot.has_value(), c.saves);
    if (!c.saves) EXPECT_TRUE(IsIn<ProtectGoalMainState>()) << StateName();
}

INSTANTIATE_TEST_SUITE_P(
    Keeper, ShotAtGoal,
    ::testing::Values(ShotCase{"LowIntoTheCorner", {3, 0, -25}, {-3, 0.3f, -45}, true},
                      ShotCase{"HighUnderTheBar", {-5, 0, -30}, {1, 2.2f, -45}, true},
                      ShotCase{"WideOfThePost", {0, 0, -25}, {6, 0.5f, -45}, false},
                      ShotCase{"OverTheBar", {0, 0, -25}, {0, 3.5f, -45}, false},
                      ShotCase{"IntoTheOtherGoal", {0, 0, 25}, {0, 1, 45}, false}),
    [](const ::testing::TestParamInfo<ShotCase>& info) { return std::string(info.param.name); });

// ------------------------------------------------------------------------------------ possession

TEST_F(KeeperScene, TeamPossessionSendsHimHomeAndLosingItBringsHimBack) {
    AddKeeper();
    PlaceBall({0, 0, -10});
    StartProtectingGoal();
    // Six metres in front of his tending spot, so that arriving in one place cannot be mistaken
    // for staying in the other.
    keeper->HomePosition()->SetPosition({0, 0, -38});
    keeper->IsTeamInControl = true;
    // The next decision tick (every 0.5 s here) sends him home.
    ASSERT_GT(FramesUntil([&] { return IsIn<GoToHomeMainState>(); }, 40), 0) << StateName();
    // Being on the way is not enough: the sub-state has to show that he has arrived, within 300
    // frames or 5 s.
    ASSERT_GT(FramesUntil([&] { return IsIn<GoToHomeMainState, goalkeeper::WaitAtHome>(); }, 300), 0)
        << StateName();
    EXPECT_LE(GroundDistance(keeper->Position(), {0, 0, -38}), 0.1f);

    keeper->IsTeamInControl = false;
    // 40 frames are two thirds of a second, enough for one decision tick of 30 frames.
    ASSERT_GT(FramesUntil([&] { return IsIn<ProtectGoalMainState>(); }, 40), 0) << StateName();
    // The 6 m back take 1.5 s at 4 m/s, which leaves time for a look on the way.
    Seconds(3.0f);
    EXPECT_LE(GroundDistance(keeper->Position(), {0, 0, -44}), 0.1f);
}

TEST_F(KeeperScene, IdleKeeperGoesBackToHisGoalWhenTheBallComesNear) {
    AddKeeper();
    PlaceBall({0, 0, 10});
    Start();
    keeper->Invoke_OnInstructedToWait();
    // Put into the state directly, since the test is about how he leaves it, not how he gets
    // there.
    Machine().ChangeState<goalkeeper::IdleMainState>();
    // Half a second with the ball 54 m away shows that he does not leave on his own; at z = -35 it
    // is only 9 m from him.
    Frames(30);
    EXPECT_TRUE(IsIn<goalkeeper::IdleMainState>()) << StateName();
    PlaceBall({0, 0, -35});
    Frames(2);
    EXPECT_TRUE(IsIn<ProtectGoalMainState>()) << StateName();
}

} // namespace
} // namespace keepertest
