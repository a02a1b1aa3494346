/*
 * Runs a shoot-out in simulated time and checks its rules: who kicks when, how a score becomes a
 * result, where a touch aims and what changes between turns. Some tests play on through taps and
 * RunUntil; others write the final counters into the manager with EndWith and let the next frames
 * react. LaunchLog hangs on the ball's launch event, so it sees values at the very moment of a
 * kick.
 */
#include <gtest/gtest.h>

#include "PenaltyHarness.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "penalty/Ball.h"
#include "penalty/GameManager.h"
#include "penalty/GoalKeeper.h"
#include "penalty/KickerShirt.h"

using namespace penaltytest;
using penalty::GameManager;

namespace {

// Records each launch's moment and the keeper's dive speed at that moment.
struct LaunchLog {
    // Must be set before the first launch, since Launched reads through it without a null check.
    penalty::GoalKeeper* keeper = nullptr;
    std::vector<float> times;
    std::vector<float> diveSpeeds;
    void Launched(float, float, engine::Vec3, engine::Vec3) {
        times.push_back(engine::Time::time);
        diveSpeeds.push_back(keeper->_diveSpeed);
    }
};

// Skips to the end of the shoot-out with the given score: ten kicks completed.
void EndWith(GameManager& m, int user, int computer) {
    m.totalSayi = GameManager::KicksInAShootOut;
    m.vurusCount = GameManager::KicksInAShootOut;
    m._score = user;
    m._score2 = computer;
}

} // namespace

TEST(ShootOutRulesTest, TheComputerKicksFirstThreeSecondsAfterTheFirstSecond) {
    PenaltyHarness shootOut;
    LaunchLog log;
    log.keeper = &shootOut.keeper();
    shootOut.ball().OnBallLaunched.Add<&LaunchLog::Launched>(&log);
    // A touch before the computer's kick takes no turn.
    shootOut.RunFor(2.0f);
    shootOut.TapAt({640, 500});
    // The tap comes at 2 s and the check at about 3.5 s, both inside the computer's wait, which
    // ends at 4 s. A count above 0 could therefore only come from the tap.
    shootOut.RunFor(1.5f);
    EXPECT_EQ(shootOut.manager().vurusCount, 0);
    ASSERT_TRUE(shootOut.RunUntil([&] { return !log.times.empty(); }, 3.0f));
    // siraKimde is 0 while it is the computer's turn.
    EXPECT_EQ(shootOut.manager().siraKimde, 0);
    // One second of delay, three of the computer's, then the kicker's 0.2 s wind-up.
    EXPECT_NEAR(log.times.front(), 4.2f, 0.05f);
}

TEST(ShootOutRulesTest, AWinAddsExactlyOneToTheStoredWinsHoweverLongTheResultStays) {
    PenaltyHarness shootOut;
    // Starting from 4 shows that the win is added to the stored count, 4 + 1 = 5, and not written
    // as 1.
    engine::PlayerPrefs::SetInt(GameManager::WinsKey, 4);
    shootOut.Step();
    EndWith(shootOut.manager(), 3, 1);
    // The winning score stays in place for many frames, so a win added on each of them would leave
    // far more than 5.
    shootOut.RunFor(10.0f);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(GameManager::WinsKey), 5);
    EXPECT_EQ(shootOut.manager().winsText.text, "5");
    EXPECT_EQ(shootOut.manager().ps1.plays >= 1, true);
}

struct ResultCase {
    // Becomes the suffix of the test's name, so it must be unique within its suite and hold only
    // characters that GoogleTest accepts.
    const char* name;
    int user, computer;
    bool win, draw, lost;
};

class ShootOutResultTest : public ::testing::TestWithParam<ResultCase> {};

TEST_P(ShootOutResultTest, ShowsOnePanelTheButtonsAndFreezesThreeSecondsLater) {
    const ResultCase& c = GetParam();
    PenaltyHarness shootOut;
    // At 1.5 s the opening second is over, but the first launch is not due until about 4.2 s, so
    // the score written next is the only one in play.
    shootOut.RunFor(1.5f);
    GameManager& m = shootOut.manager();
    EndWith(m, c.user, c.computer);
    shootOut.Step();
    EXPECT_EQ(m.win.active, c.win);
    EXPECT_EQ(m.draw.active, c.draw);
    EXPECT_EQ(m.lost.active, c.lost);
    EXPECT_TRUE(m.home1.active);
    EXPECT_TRUE(m.share1.active);
    // Brackets the freeze: 2.9 s after the result time still runs at full speed, at 3.1 s it
    // stands still.
    shootOut.RunFor(2.9f);
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    shootOut.RunFor(0.2f);
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    // Relies on the shoot-out starting with no stored wins; a count left by an earlier case would
    // show up here.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(GameManager::WinsKey), c.win ? 1 : 0);
    // There is no sudden death: nothing more is kicked.
    EXPECT_EQ(m.vurusCount, GameManager::KicksInAShootOut);
}

INSTANTIATE_TEST_SUITE_P(Results, ShootOutResultTest,
                         ::testing::Values(ResultCase{"Win", 4, 2, true, false, false},
                                           ResultCase{"Draw", 3, 3, false, true, false},
                                           ResultCase{"Loss", 1, 5, false, false, true},
                                           ResultCase{"GoallessDraw", 0, 0, false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct TouchCase {
    const char* name;
    engine::Vec2 pointer;
    int width, height;
    engine::Vec2 aimed;
};

class TouchPointTest : public ::testing::TestWithParam<TouchCase> {};

// The two axes are adjusted separately. On a 1280 by 720 screen (100, 100) moves 10 to the left
// because x is under 500, and rises to 720 / 2 = 360 because y lies below that, giving (90, 360).
TEST_P(TouchPointTest, ShiftsNearTheEdgesAndRaisesTheLowerHalfToTheMiddleLine) {
    const TouchCase& c = GetParam();
    const engine::Vec2 aimed = GameManager::AdjustedTouchPoint(c.pointer, c.width, c.height);
    EXPECT_FLOAT_EQ(aimed.x, c.aimed.x);
    EXPECT_FLOAT_EQ(aimed.y, c.aimed.y);
}

// The limits themselves do not shift: x stays at 500 and 999 but moves by 10 at 499 and 999.5. A
// height of 721 must give 360, so the half is taken in whole numbers and not as 360.5.
INSTANTIATE_TEST_SUITE_P(
    Touches, TouchPointTest,
    ::testing::Values(TouchCase{"LeftEdgeLowerHalf", {100, 100}, 1280, 720, {90, 360}},
                      TouchCase{"MiddleUpperHalf", {700, 500}, 1280, 720, {700, 500}},
                      TouchCase{"RightEdgeLowerHalf", {1200, 200}, 1280, 720, {1210, 360}},
                      TouchCase{"AtFiveHundredNoShift", {500, 400}, 1280, 720, {500, 400}},
                      TouchCase{"JustUnderFiveHundred", {499, 400}, 1280, 720, {489, 400}},
                      TouchCase{"AtNineNinetyNineNoShift", {999, 400}, 1280, 720, {999, 400}},
                      TouchCase{"JustOverNineNinetyNine", {999.5f, 400}, 1280, 720, {1009.5f, 400}},
                      TouchCase{"OddHeightUsesTheWholeHalf", {700, 10}, 1280, 721, {700, 360}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ShootOutRulesTest, ATouchOnTheGoalShootsThereAndOneInTheSkyUsesUpTheTurn) {
    PenaltyHarness shootOut;
    GameManager& m = shootOut.manager();
    ASSERT_TRUE(shootOut.RunUntil([&] { return shootOut.UsersTurnReady(); }, 15.0f));
    // The top of the screen looks over the goal and its board: the ray finds nothing.
    shootOut.TapAt({640, 715});
    shootOut.Step(2);
    // The computer's kick was the first and this touch is the second, which counts although the
    // ray struck nothing.
    EXPECT_EQ(m.vurusCount, 2);
    EXPECT_EQ(m.oyuncuNumaraCounter, 1);
    EXPECT_EQ(m.totalSayi, 1);
    EXPECT_TRUE(m._run);
    // The next turn is the computer's.
    EXPECT_FALSE(shootOut.UsersTurnReady());
    ASSERT_TRUE(shootOut.RunUntil([&] { return m.vurusCount == 3; }, 5.0f));
    EXPECT_EQ(m.siraKimde, 0);
}

TEST(ShootOutRulesTest, TheKeepersDiveSpeedIsDrawnAgainBeforeEveryKickAfterTheFirst) {
    PenaltyHarness shootOut;
    LaunchLog log;
    log.keeper = &shootOut.keeper();
    shootOut.ball().OnBallLaunched.Add<&LaunchLog::Launched>(&log);
    ASSERT_TRUE(shootOut.PlayOut({{1.5f, 1.0f, 55.0f}}));
    // Asserted, not just expected, because the lines below index into the list. Ten entries also
    // mean that one aim was enough for all the user's kicks.
    ASSERT_EQ(log.diveSpeeds.size(), 10u);
    // The first kick meets the starting speed of 20, far outside the 1 to 3.5 of the later draws,
    // so a draw made too early would show.
    EXPECT_FLOAT_EQ(log.diveSpeeds[0], 20.0f);
    for (std::size_t i = 1; i < log.diveSpeeds.size(); ++i) {
        EXPECT_GE(log.diveSpeeds[i], 1.0f);
        EXPECT_LE(log.diveSpeeds[i], 3.5f);
        EXPECT_NE(log.diveSpeeds[i], log.diveSpeeds[i - 1]) << "kick " << i;
    }
}

TEST(ShootOutRulesTest, TheKickerWearsHisSidesColourAndTheShirtOfTheOrder) {
    PenaltyHarness shootOut;
    GameManager& m = shootOut.manager();
    shootOut.RunFor(1.5f);
    // The computer's side wears red; its first kicker is the first entry of its order.
    EXPECT_EQ(m.psRenderer->mainTexture, m.kirmizilar[static_cast<std::size_t>(m.secilen2[0])]);
    ASSERT_TRUE(shootOut.RunUntil([&] { return shootOut.UsersTurnReady(); }, 15.0f));
    shootOut.Step();
    // The order holds indices into the shirt textures: the user's first kicker wears the one at
    // position secilen1[0], which need not be the first texture.
    EXPECT_EQ(m.psRenderer->mainTexture, m.maviler[static_cast<std::size_t>(m.secilen1[0])]);
    EXPECT_EQ(engine::PlayerPrefs::GetString(GameManager::LocalKey), "Blue");
    EXPECT_EQ(engine::PlayerPrefs::GetString(GameManager::VisitKey), "Red");
}

TEST(ShootOutRulesTest, TheSameSeedAndTouchesPlayTheSameShootOut) {
    auto play = [] {
        PenaltyHarness shootOut(99);
        // EXPECT and not ASSERT: a failing ASSERT does a plain return, which does not compile in a
        // lambda that returns a value.
        EXPECT_TRUE(shootOut.PlayOut({{-2.0f, 1.5f, 55.0f}, {2.5f, 0.5f, 55.0f}}));
        return std::pair{shootOut.manager()._score, shootOut.manager()._score2};
    };
    // Each call builds and drops its own harness, so state left behind by the first shoot-out
    // could also show up as a different score.
    EXPECT_EQ(play(), play());
}
