// Shots at goal and the kicks that play a planned pass or shot.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <optional>
#include <vector>

#include "PlayerWorld.h"
#include "engine/core/Clock.h"
#include "match/ai/infield/InFieldPlayerFSM.h"
#include "match/ai/infield/TackleMainState.h"
#include "match/entities/RPGMovement.h"
#include "match/management/TimeManager.h"

namespace playertest {
namespace {

// One launch as the ball announces it, with the fields in the order of the Launched parameters,
// because the watcher fills it by position.
struct Launch {
    float flightTime;
    float power;
    Vec3 from;
    Vec3 to;
};

// Keeps launches and shot announcements in separate lists, each in the order they came. Entry i of
// one list matches entry i of the other only while each strike makes exactly one of both, so tests
// check both sizes first.
struct BallWatcher {
    std::vector<Launch> launches;
    std::vector<Shot> shots;
    void Launched(float flightTime, float power, Vec3 from, Vec3 to) {
        launches.push_back({flightTime, power, from, to});
    }
    void Shooting(const ::Shot& shot) { shots.push_back(shot); }
};

// Each call is kept as the time first and the target second. Instructions are recorded even when
// no kick goes with them, which is how the tests tell the two apart.
struct ReceiveWatcher {
    std::vector<std::pair<float, Vec3>> calls;
    void Receive(float time, Vec3 target) { calls.emplace_back(time, target); }
};

// Puts the match clock and a listener on the ball into the small pitch. The base SetUp has to run
// first, since it resets the runtime and creates the ball that the watcher is attached to.
class ShotsAndKicks : public PlayerWorld {
protected:
    void SetUp() override {
        PlayerWorld::SetUp();
        clock = engine::GameObject::Create("Clock")->AddComponent<TimeManager>();
        ball->OnBallLaunched.Add<&BallWatcher::Launched>(&watcher);
        ball->OnBallShot.Add<&BallWatcher::Shooting>(&watcher);
    }
    void TearDown() override {
        // Drops a clock source set by a test, so that a fixed time does not carry over into the
        // next one.
        engine::Clock::SetSource({});
        PlayerWorld::TearDown();
    }
    // Places the ball at the shooter's own position. The power of 40 is written after
    // InitWithTable, so it replaces the 30 from AddPlayer and whatever Init leaves there.
    Player* Shooter(const Vec3& position) {
        Player* shooter = AddHome(position);
        InitWithTable(*shooter); // accuracy 0.7, shots arrive at 28 m/s
        shooter->ActualPower = 40.0f;
        ball->SetPosition(position);
        return shooter;
    }

    TimeManager* clock = nullptr;
    BallWatcher watcher;
};

TEST_F(ShotsAndKicks, RandomShotsLandInsideTheMouth) {
    Player* shooter = Shooter({5, 0, 25});
    for (std::uint32_t seed = 1; seed <= 50; ++seed) {
        engine::Random::InitState(seed);
        const Vec3 aim = shooter->FindRandomShot();
        EXPECT_LE(std::abs(aim.x), kGoalHalfWidth + 1e-4f) << seed;
        EXPECT_GE(aim.y, -1e-5f) << seed;
        EXPECT_LE(aim.y, 2.3f + 1e-5f) << seed;
        // A home player aims at the away goal, whose line is at z = +45, so the depth is the same
        // for every seed while x and y vary.
        EXPECT_NEAR(aim.z, 45.0f, 1e-4f) << seed;
    }
}

TEST_F(ShotsAndKicks, AwaySideShootsAtTheHomeGoal) {
    PlayerSpec spec;
    // Side 1 makes AddPlayer hand over the home goal as the one to shoot at, which is why the
    // expected depth turns to -45.
    spec.side = 1;
    spec.position = {0, 0, -20};
    Player* shooter = AddPlayer(spec);
    const Vec3 aim = shooter->FindRandomShot();
    EXPECT_NEAR(aim.z, -45.0f, 1e-4f);
    EXPECT_LE(std::abs(aim.x), kGoalHalfWidth + 1e-4f);
}

TEST_F(ShotsAndKicks, CanScoreBuildsTheShotAtTheFirstReachableTarget) {
    Player* shooter = Shooter({0, 0, 30});
    engine::Random::InitState(77);
    std::optional<Shot> shot;
    ASSERT_TRUE(shooter->CanScore(shot, false, true));
    // Replay the draws: the tries count, then the aim point.
    engine::Random::InitState(77);
    // This draw is thrown away. It only moves the generator on to where CanScore takes its first
    // aim point, so adding, dropping or reordering a draw in CanScore breaks the replay.
    engine::Random::Range(1, 6);
    const Vec3 aim = shooter->FindRandomShot();
    const float distance = engine::Vector3::Distance({0, 0, 30}, aim);
    // The start speed that still leaves 28 m/s after slowing down by 3 m/s² over the distance: v²
    // = 28² + 2 x 3 x d. For d = 15 that is the root of 784 + 90, about 29.6, which is within the
    // shooter's 40.
    const float power = std::sqrt(28.0f * 28.0f + 6.0f * distance);
    EXPECT_NEAR(shot->KickPower, power, 1e-3f);
    // The time is taken at the arrival speed over the whole way, without the slowing down: 15 m
    // gives 15 / 28, about 0.54 s.
    EXPECT_NEAR(shot->BallTimeToTarget, distance / 28.0f, 1e-5f);
    EXPECT_EQ(shot->ShotTypeEnum, ShotTypesEnum::Default);
    // Only x and z come from the drawn aim point. The height is worked out anew from power and
    // accuracy, so aim.y is not compared with the shot's height.
    EXPECT_NEAR(shot->ToPosition.x, aim.x, 1e-5f);
    EXPECT_NEAR(shot->ToPosition.z, aim.z, 1e-5f);
    // The harder and surer the shot, the higher: power over arrival speed x goal height x accuracy x 0.1 + 1.
    EXPECT_NEAR(shot->ToPosition.y, power / 28.0f * kGoalHeight * 0.7f * 0.1f + 1.0f, 1e-4f);
    EXPECT_EQ(shot->FromPosition, (Vec3{0, 0, 30}));
}

TEST_F(ShotsAndKicks, ShotSafetyChangesNothing) {
    Player* shooter = Shooter({3, 0, 32});
    AddAway({3, 0, 34}); // an opponent right in the way
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        std::optional<Shot> safe;
        std::optional<Shot> unsafe;
        engine::Random::InitState(seed);
        const bool withSafety = shooter->CanScore(safe, true, true);
        // The same seed goes in before both calls, so they make the same draws and only the last
        // argument differs.
        engine::Random::InitState(seed);
        const bool withoutSafety = shooter->CanScore(unsafe, true, false);
        ASSERT_EQ(withSafety, withoutSafety) << seed;
        // Comparing the presence of a shot as well as the result catches a call that returns false
        // but leaves a shot behind, or the reverse.
        ASSERT_EQ(safe.has_value(), unsafe.has_value()) << seed;
        if (safe) EXPECT_EQ(safe->ToPosition, unsafe->ToPosition) << seed;
    }
}

TEST_F(ShotsAndKicks, GoalDistanceDrawIsFiveToTwentyNine) {
    Player* shooter = Shooter({0, 0, 40}); // 5 from the goal: always near enough
    std::optional<Shot> shot;
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        engine::Random::InitState(seed);
        EXPECT_TRUE(shooter->CanScore(shot, true, true)) << seed;
    }
    // The goal line is at 45, so 45 - 15.5 = 29.5, half a metre beyond the largest possible draw
    // of 29. The earlier spot at 40 leaves 5, which even the smallest draw allows.
    shooter->SetPosition({0, 0, 15.5f}); // 29.5 from the goal: never
    ball->SetPosition({0, 0, 15.5f});
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        engine::Random::InitState(seed);
        EXPECT_FALSE(shooter->CanScore(shot, true, true)) << seed;
        // The shot still holds the result of the loop above when this loop begins, so this also
        // shows that a refusal empties it.
        EXPECT_FALSE(shot);
    }
}

TEST_F(ShotsAndKicks, NoShotWhenTheBallCannotGetThere) {
    Player* shooter = Shooter({0, 0, 20});
    // From z = 20 the goal is at least 25 m away, so the kick needs the root of 784 + 150, about
    // 30.6, and 10 is far too little.
    shooter->ActualPower = 10.0f; // well short of the 28 m/s the shot should arrive at
    // Starts with a shot in place, so that the empty result below can only come from CanScore
    // clearing it.
    std::optional<Shot> shot = Shot();
    EXPECT_FALSE(shooter->CanScore(shot, false, true));
    EXPECT_FALSE(shot);
}

TEST_F(ShotsAndKicks, ShotHeldBackInMinutes44And45) {
    Player* shooter = Shooter({0, 0, 30});
    const Shot shot(0.5f, 30.0f, ShotTypesEnum::Default, {0, 0, 30}, {1, 1.5f, 45}, nullptr);
    // In both minutes MakeShot must neither launch the ball nor announce a shot, since a keeper
    // told of a shot that never comes would react to nothing.
    for (int minute : {44, 45}) {
        clock->Minutes = minute;
        shooter->MakeShot(shot);
        EXPECT_TRUE(watcher.launches.empty()) << minute;
        EXPECT_TRUE(watcher.shots.empty()) << minute;
    }
    EXPECT_EQ(ball->Position(), (Vec3{0, 0, 30}));
}

TEST_F(ShotsAndKicks, ShotLaunchedAndAnnouncedFromWhereTheBallIsAlongTheLineItReallyTakes) {
    Player* shooter = Shooter({0, 0, 30});
    // The ball, the shooter and the shot's planned start are at three different places, so the
    // announced start below can only have come from the ball. Its height of 0.11 is expected to be
    // flattened to 0.
    ball->SetPosition({0.5f, 0.11f, 31});
    const Shot shot(0.5f, 30.0f, ShotTypesEnum::Default, {0, 0, 0}, {1, 1.5f, 45}, nullptr);
    // The minutes just before and just after the two in which shots are held back, so both ends of
    // that window are covered.
    for (int minute : {43, 46}) {
        clock->Minutes = minute;
        shooter->MakeShot(shot);
    }
    ASSERT_EQ(watcher.launches.size(), 2u);
    ASSERT_EQ(watcher.shots.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_FLOAT_EQ(watcher.launches[i].power, 30.0f);
        EXPECT_EQ(watcher.shots[i].FromPosition, (Vec3{0.5f, 0, 31}));
        // The keeper is told where the ball really goes.
        EXPECT_EQ(watcher.shots[i].ToPosition, watcher.launches[i].to);
        // A strike strays sideways only: same height, same depth.
        EXPECT_FLOAT_EQ(watcher.launches[i].to.y, shot.ToPosition.y);
        EXPECT_FLOAT_EQ(watcher.launches[i].to.z, shot.ToPosition.z);
    }
}

// How far a strike strays from the aim follows the shooter's accuracy: a perfect shooter hits his aim,
// a shooter rated 0.7 strays up to 3.6 m either side, half the mouth's width.
TEST_F(ShotsAndKicks, ShotsStrayFromTheAimByTheShootersAccuracy) {
    // The three limits follow 12 x (1 - accuracy): 0 for 1.0, 12 x 0.3 = 3.6 for 0.7 and 12 x 0.75
    // = 9 for 0.25.
    struct Case {
        float accuracy;
        float maxMiss;
    };
    for (const Case& c : {Case{1.0f, 0.0f}, Case{0.7f, 3.6f}, Case{0.25f, 9.0f}}) {
        SCOPED_TRACE("accuracy " + std::to_string(c.accuracy));
        // The watcher is shared by all three cases, so without this the second case would count
        // 400 launches instead of 200.
        watcher.launches.clear();
        Player* shooter = Shooter({0, 0, 30});
        auto record = Record();
        record->SetAccuracy(c.accuracy);
        // Shooter has already set the player up with accuracy 0.7. This second Init brings in the
        // accuracy of the case, and the power is written again after it for the same reason as in
        // Shooter.
        InitWithTable(*shooter, MakeKit("GreenKit"), record);
        shooter->ActualPower = 40.0f;
        const Shot shot(0.5f, 30.0f, ShotTypesEnum::Default, {0, 0, 30}, {1, 1.5f, 45}, nullptr);
        float left = 0.0f, right = 0.0f;
        for (int i = 0; i < 200; ++i) {
            // Each strike moves the ball's state on, so it is put back to give all 200 the same
            // start.
            ball->SetPosition({0, 0.11f, 30});
            shooter->MakeShot(shot);
        }
        ASSERT_EQ(watcher.launches.size(), 200u);
        for (const auto& launch : watcher.launches) {
            const float miss = launch.to.x - shot.ToPosition.x;
            EXPECT_LE(std::abs(miss), c.maxMiss + 1e-4f);
            // Tracks the widest miss to either side. Both begin at 0, so a side that is never
            // missed stays at 0 and fails the spread check below.
            left = std::min(left, miss);
            right = std::max(right, miss);
        }
        // A perfect shooter is left out, because his misses are 0 and could not be strictly below
        // 0. For 3.6 the widest misses have to pass 2.16 on each side. The seed set in SetUp makes
        // the 200 draws the same on every run.
        if (c.maxMiss > 0.0f) {
            EXPECT_LT(left, -0.6f * c.maxMiss) << "strays to both sides";
            EXPECT_GT(right, 0.6f * c.maxMiss);
        }
    }
}

TEST_F(ShotsAndKicks, PassesKickByTypeAndTellTheReceiver) {
    Player* passer = AddHome({0, 0, 0});
    Player* mate = AddHome({0, 0, 10}, "InFieldPlayer (2)");
    ReceiveWatcher receiver;
    mate->OnInstructedToReceiveBall.Add<&ReceiveWatcher::Receive>(&receiver);
    ball->SetPosition({0, 0, 0});

    passer->MakePass(Pass(1.2f, 9.0f, PassTypesEnum::Short, {0, 0, 0}, {0, 0, 10}, mate));
    ASSERT_EQ(watcher.launches.size(), 1u);
    // A flight time of 0 marks a ball that rolls, so the 1.2 s planned for the pass must not be
    // handed to the launch.
    EXPECT_FLOAT_EQ(watcher.launches[0].flightTime, 0.0f); // along the ground
    EXPECT_FLOAT_EQ(watcher.launches[0].power, 9.0f);
    passer->MakePass(Pass(2.5f, 8.0f, PassTypesEnum::Long, {0, 0, 0}, {0, 0, 20}, mate));
    ASSERT_EQ(watcher.launches.size(), 2u);
    // 20 m at 8 m/s is 2.5 s in the air, the same as the time planned for the pass.
    EXPECT_FLOAT_EQ(watcher.launches[1].flightTime, 20.0f / 8.0f); // lofted
    passer->MakePass(Pass(3.0f, 8.0f, PassTypesEnum::None, {0, 0, 0}, {0, 0, 5}, mate));
    EXPECT_EQ(watcher.launches.size(), 2u); // no kick

    // Three instructions against two launches: the receiver is told even for the None pass that
    // was not kicked.
    ASSERT_EQ(receiver.calls.size(), 3u);
    // The receiver hears the planned 1.2 s, not the flight time of 0 used for the kick along the
    // ground.
    EXPECT_FLOAT_EQ(receiver.calls[0].first, 1.2f);
    EXPECT_EQ(receiver.calls[0].second, (Vec3{0, 0, 10}));
    EXPECT_FLOAT_EQ(receiver.calls[1].first, 2.5f);
    EXPECT_EQ(receiver.calls[2].second, (Vec3{0, 0, 5}));

    // A pass into space tells nobody.
    passer->MakePass(Pass(1.0f, 9.0f, PassTypesEnum::Short, {0, 0, 0}, {5, 0, 5}, nullptr));
    EXPECT_EQ(receiver.calls.size(), 3u);
}

TEST_F(ShotsAndKicks, PassByValuesUsesTheStoredPassType) {
    Player* passer = AddHome({0, 0, 0});
    Player* mate = AddHome({0, 0, 10}, "InFieldPlayer (2)");
    ReceiveWatcher receiver;
    mate->OnInstructedToReceiveBall.Add<&ReceiveWatcher::Receive>(&receiver);
    passer->MakePass({0, 0, 0}, {0, 0, 16}, mate, 8.0f, 2.0f); // no stored pass: no kick
    EXPECT_TRUE(watcher.launches.empty());
    // Only the type of the stored pass matters here. Its power, time and points are all zero or
    // empty, so the values seen below must come from the call's own arguments.
    passer->Pass = Pass(0, 0, PassTypesEnum::Long, {}, {}, nullptr);
    passer->MakePass({0, 0, 0}, {0, 0, 16}, mate, 8.0f, 2.0f);
    ASSERT_EQ(watcher.launches.size(), 1u);
    EXPECT_FLOAT_EQ(watcher.launches[0].flightTime, 2.0f);
    // The first call counts too: it kicked nothing for want of a stored pass, but still told the
    // mate.
    ASSERT_EQ(receiver.calls.size(), 2u);
    EXPECT_FLOAT_EQ(receiver.calls[1].first, 2.0f);
    EXPECT_EQ(receiver.calls[1].second, (Vec3{0, 0, 16}));
}

TEST_F(ShotsAndKicks, KickingCallsOffATackle) {
    Player* passer = AddHome({0, 0, 0});
    auto* fsm = passer->gameObject().AddComponent<InFieldPlayerFSM>();
    fsm->AddStates();
    fsm->SetCurrentState<infield::TackleMainState>();
    // AddHome woke the player before the state machine was there, so Start is called by hand once
    // the machine is in its tackle state.
    passer->Start();
    RPGMovement* movement = passer->RPGMovement();
    // Both are turned on first, so that finding them off afterwards can only be the work of the
    // kick.
    movement->SetSteeringOn();
    movement->SetTrackingOn();
    passer->MakePass(Pass(1.0f, 9.0f, PassTypesEnum::Short, {0, 0, 0}, {0, 0, 10}, nullptr));
    EXPECT_FALSE(movement->Steer);
    EXPECT_FALSE(movement->Track);
}

TEST_F(ShotsAndKicks, KickingOutsideATackleLeavesTheSteeringAlone) {
    // This player has no state machine at all, so the kick must also cope with there being no
    // current state to ask.
    Player* passer = AddHome({0, 0, 0});
    RPGMovement* movement = passer->RPGMovement();
    movement->SetSteeringOn();
    passer->MakePass(Pass(1.0f, 9.0f, PassTypesEnum::Short, {0, 0, 0}, {0, 0, 10}, nullptr));
    EXPECT_TRUE(movement->Steer);
}

// Gives each side three receivers for the kick-off and a watcher for each one, so a test can see
// exactly who was told. Receiver number n, counted from 1, is at index n - 1 in the arrays.
class FixedReceivers : public ShotsAndKicks {
protected:
    void SetUp() override {
        ShotsAndKicks::SetUp();
        for (int i = 0; i < 3; ++i) {
            // The index gives x = -10, 0 and 10, so no two receivers share a spot and a launch
            // target tells which one was picked.
            blue[i] = AddHome({-10.0f + 10.0f * static_cast<float>(i), 0, -10}, "Blue" + std::to_string(i + 1));
            red[i] = AddAway({-10.0f + 10.0f * static_cast<float>(i), 0, 10}, "Red" + std::to_string(i + 1));
            blue[i]->OnInstructedToReceiveBall.Add<&ReceiveWatcher::Receive>(&blueWatch[i]);
            red[i]->OnInstructedToReceiveBall.Add<&ReceiveWatcher::Receive>(&redWatch[i]);
        }
        ball->passMavi = blue[0];
        ball->passMavi2 = blue[1];
        ball->passMavi3 = blue[2];
        ball->passKirmizi = red[0];
        ball->passKirmizi2 = red[1];
        ball->passKirmizi3 = red[2];
    }
    // The receiver number the draw after reseeding with `millisecond` gives.
    static int ExpectedPick(int millisecond) {
        // Seeding here does not disturb the kick that follows, because MakePass2 seeds again from
        // the clock. The upper bound of 4 is left out of the range, so the result is 1, 2 or 3.
        engine::Random::InitState(static_cast<std::uint32_t>(millisecond));
        return engine::Random::Range(1, 4);
    }
    static void FixClock(int millisecond) {
        // The base is a whole number of seconds, so for 0 to 999 the argument is exactly the
        // millisecond part of the time. With 456 the clock reads 456 ms past the second.
        const auto at = std::chrono::system_clock::time_point(std::chrono::seconds(1700000000)) +
                        std::chrono::milliseconds(millisecond);
        // The time is captured by value, because the source is called long after this function has
        // returned.
        engine::Clock::SetSource([at] { return at; });
    }
    Player* blue[3]{};
    Player* red[3]{};
    ReceiveWatcher blueWatch[3];
    ReceiveWatcher redWatch[3];
};

TEST_F(FixedReceivers, KickOffGoesToOneOfTheSidesFixedReceivers) {
    for (int millisecond : {0, 123, 456, 999}) {
        const int pick = ExpectedPick(millisecond);
        FixClock(millisecond);
        Player* taker = AddHome({0, 0, 0}, "InFieldPlayer (10)");
        ball->SetPosition({0, 0.2f, 0});
        watcher.launches.clear();
        // The same receiver may be drawn for more than one of the four times, so the check is for
        // one more call rather than for a total of one.
        const std::size_t before = blueWatch[pick - 1].calls.size();
        // The planned target and the empty receiver are both expected to be replaced by the drawn
        // player, while the power and the time are kept.
        taker->MakePass2(Pass(1.5f, 12.0f, PassTypesEnum::Short, {0, 0, 0}, {5, 0, 5}, nullptr));
        ASSERT_EQ(watcher.launches.size(), 1u) << millisecond;
        EXPECT_EQ(watcher.launches[0].to, blue[pick - 1]->transform().position()) << millisecond;
        EXPECT_FLOAT_EQ(watcher.launches[0].power, 12.0f);
        ASSERT_EQ(blueWatch[pick - 1].calls.size(), before + 1) << millisecond;
        EXPECT_FLOAT_EQ(blueWatch[pick - 1].calls.back().first, 1.5f);
    }
    for (const ReceiveWatcher& w : redWatch) EXPECT_TRUE(w.calls.empty());
}

TEST_F(FixedReceivers, AwaySideUsesItsOwnReceiversAndNoneTypeDoesNotKick) {
    const int pick = ExpectedPick(321);
    FixClock(321);
    PlayerSpec spec;
    spec.side = 1;
    Player* taker = AddPlayer(spec);
    taker->MakePass2(Pass(2.0f, 12.0f, PassTypesEnum::None, {0, 0, 0}, {5, 0, 5}, nullptr));
    EXPECT_TRUE(watcher.launches.empty());
    // A pass of type None moves no ball, yet the drawn receiver is told all the same, as with
    // MakePass.
    ASSERT_EQ(redWatch[pick - 1].calls.size(), 1u);
    EXPECT_EQ(redWatch[pick - 1].calls[0].second, red[pick - 1]->transform().position());
}

TEST_F(FixedReceivers, MissingFixedReceiverPlaysThePassAsPlanned) {
    // With all three gone it makes no difference which number is drawn, so this test does not need
    // to fix the clock.
    ball->passMavi = ball->passMavi2 = ball->passMavi3 = nullptr;
    Player* taker = AddHome({0, 0, 0}, "Taker");
    taker->MakePass2(Pass(2.0f, 12.0f, PassTypesEnum::Long, {0, 0, 0}, {0, 0, -10}, blue[1]));
    ASSERT_EQ(watcher.launches.size(), 1u);
    EXPECT_EQ(watcher.launches[0].to, (Vec3{0, 0, -10}));
    ASSERT_EQ(blueWatch[1].calls.size(), 1u);
}

TEST_F(FixedReceivers, PasAtPlaysShortToTheFirstHomeReceiver) {
    Player* passer = AddHome({0, 0, -2}, "InFieldPlayer (5)");
    ball->SetPosition({0, 0, 0});
    passer->pasAt();
    ASSERT_EQ(watcher.launches.size(), 1u);
    const float distance = engine::Vector3::Distance({0, 0, 0}, blue[0]->Position());
    // The ball is to arrive at 5 m/s while slowing by 3 m/s²: 5² + 2 x 3 x d. The receiver at
    // (-10, 0, -10) is 14.14 m away, which gives about 10.48.
    const float power = std::sqrt(25.0f + 6.0f * distance);
    EXPECT_NEAR(watcher.launches[0].power, power, 1e-4f);
    EXPECT_FLOAT_EQ(watcher.launches[0].flightTime, 0.0f);
    ASSERT_EQ(blueWatch[0].calls.size(), 1u);
    // The time told is the speed lost divided by the slowing down: (10.48 - 5) / 3, about 1.83 s.
    EXPECT_NEAR(blueWatch[0].calls[0].first, (power - 5.0f) / 3.0f, 1e-4f);
    EXPECT_EQ(blueWatch[0].calls[0].second, blue[0]->Position());
}

} // namespace
} // namespace playertest
