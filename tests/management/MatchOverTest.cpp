/*
 * Checks how a result is worded and plays whole matches to their end. The text tests call
 * MatchTexts directly or set goals on the teams, while FullMatchTest runs a MatchWorld frame by
 * frame and answers the breaks as the game flow would. Goals are made by raising a goal's ball
 * event, so the score, the extra time and the final text come out of the manager's own states. The
 * tests then read the outcome from the event log, the clock and the current state.
 */
#include <gtest/gtest.h>

#include "MatchWorld.h"
#include "engine/scene/GameObject.h"
#include "match/entities/Goal.h"
#include "match/entities/Team.h"
#include "match/management/MatchManager.h"
#include "match/management/MatchTexts.h"
#include "match/management/OnScreenControls.h"
#include "match/management/TimeManager.h"
#include "match/management/states/MatchOnMainState.h"
#include "match/management/states/MatchOverMainState.h"

using namespace matchstates;

namespace {

// One row of the table: whose side the user is on, the goals and the text expected. With both
// flags false, neither side is the user's.
struct ResultCase {
    bool awayIsUser, homeIsUser;
    int awayGoals, homeGoals;
    const char* text;
};

TEST(ResultTextTest, NamesTheResultFromTheUsersSide) {
    // Goals are given away side first, whoever the user is. In the row false, true, 2, 0 the user
    // plays at home and has 0 against 2, so the text is You Lost.
    const ResultCase cases[] = {
        // The user plays away.
        {true, false, 2, 1, ""},
        {true, false, 0, 1, "You Lost"},
        {true, false, 1, 1, "Draw"},
        // The user plays home.
        {false, true, 1, 3, ""},
        {false, true, 2, 0, "You Lost"},
        {false, true, 0, 0, "Draw"},
        // Nobody's side.
        {false, false, 3, 2, "Away Team Won"},
        {false, false, 2, 3, "Home Team Won"},
        {false, false, 2, 2, "Draw"},
    };
    // The row is printed with a failure, because all the rows share this one check.
    for (const ResultCase& c : cases)
        EXPECT_EQ(MatchTexts::ResultText(c.awayIsUser, c.homeIsUser, c.awayGoals, c.homeGoals), c.text)
            << c.awayIsUser << c.homeIsUser << " " << c.awayGoals << "-" << c.homeGoals;
}

TEST(ScoreLineTest, AwaySideFirstThenTheGoalsThenTheHomeSide) {
    EXPECT_EQ(MatchTexts::ScoreLine("T2", 0, 1, "T1"), "T2 0-1 T1");
    EXPECT_EQ(MatchTexts::ScoreLine("Brazil", 10, 0, "Wales"), "Brazil 10-0 Wales");
}

TEST(ScoreLineTest, ManagerUsesShortOrFullNames) {
    MatchWorld world;
    // Goals are set straight on the teams, so the line must be built from their current totals and
    // not from goal events.
    world.away->Goals = 2;
    world.home->Goals = 3;
    EXPECT_EQ(world.manager->ScoreLine(true), "T2 2-3 T1");
    EXPECT_EQ(world.manager->ScoreLine(false), "Team002 2-3 Team001");
}

// Plays a match of the shortest setting to its end, the game flow continuing at every break; goals
// are scored by `score` when it is called at the start of each spell of play.
class FullMatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The world is a member, so its constructor has already reset the runtime; an object
        // created before that would be gone by now.
        controls = engine::GameObject::Create("OnScreenControls");
        OnScreenControls::Register(controls);
    }
    // Runs before the world member is destroyed, so the registration is cleared while the controls
    // object still exists.
    void TearDown() override { OnScreenControls::Register(nullptr); }

    // Runs until the match is over or `seconds` have passed, continuing at half time and at the end
    // of normal time, and calling `atSecondHalf` once when the second half of normal time starts.
    void PlayOut(const std::function<void()>& atSecondHalf = {}) {
        bool secondHalfSeen = false;
        // 400 * 60 frames of 1/60 s are 400 seconds of game time. The limit lets a match that
        // never ends fail in the caller's check and not hang the run.
        for (int frame = 0; frame < 400 * 60 && !world.manager->IsInState<MatchOverMainState>(); ++frame) {
            if (world.manager->IsInState<HalfTime>()) world.manager->Instance_OnContinueToSecondHalf();
            if (world.manager->IsInState<NormalTimeOver>()) {
                // Read before continuing, because continuing shows the controls again.
                normalTimeOverControlsVisible = controls->activeSelf();
                world.manager->Invoke_OnContinueToNormalTime();
            }
            // Play is entered again after each stoppage and lasts many frames, so the flag keeps
            // the callback to one call. The check for normal time keeps the second half of extra
            // time from counting.
            if (!secondHalfSeen && world.manager->IsInState<ExhaustHalf>() && world.manager->CurrentHalf == 2 &&
                world.manager->CurrGameTime == GameTimeEnum::NormalTime) {
                secondHalfSeen = true;
                if (atSecondHalf) atSecondHalf();
            }
            MatchWorld::Step();
        }
    }

    MatchWorld world{3.0f};
    engine::GameObject* controls = nullptr;
    // Starts as true, so a test that expects hidden controls also fails when the end of normal
    // time was never reached.
    bool normalTimeOverControlsVisible = true;
};

TEST_F(FullMatchTest, AWinAfterNinetyMinutesEndsTheMatch) {
    world.PlayToKickOff();
    PlayOut([&] { world.awayGoal->OnCollideWithBall.Invoke(); }); // the user's home side scores
    ASSERT_TRUE(world.manager->IsInState<MatchOverMainState>());
    EXPECT_EQ(world.clock->FormattedGameTime(), "90:00");
    EXPECT_EQ(world.State(), "MatchOverMainState");
    // A user's win carries no text; the score line tells it.
    EXPECT_TRUE(world.log->Has("match-over:"));
    // This broadcast belongs to the break before extra time, which a decided match does not have.
    EXPECT_FALSE(world.log->Has("broadcast:Normal Time Over"));
    EXPECT_FALSE(controls->activeSelf());
    // The teams were stopped at the final whistle too.
    EXPECT_EQ(world.homeStub->stopOrders, world.log->Count("stop"));
}

TEST_F(FullMatchTest, ALossIsTold) {
    world.PlayToKickOff();
    // The goal belongs to the side that defends it: a ball in the home goal counts for the away
    // team, so the user's home side loses 0-1.
    PlayOut([&] { world.homeGoal->OnCollideWithBall.Invoke(); });
    EXPECT_TRUE(world.log->Has("match-over:You Lost"));
}

TEST_F(FullMatchTest, ALevelScoreGoesToExtraTimeAndADrawOnlyEndsIt) {
    world.PlayToKickOff();
    PlayOut();
    ASSERT_TRUE(world.manager->IsInState<MatchOverMainState>());

    // The whole sequence is compared, so an extra, missing or misplaced broadcast fails. The
    // second half of extra time is the last entry because the match ends after it without a
    // further broadcast.
    const std::vector<std::string>& b = world.log->broadcasts;
    const std::vector<std::string> expected = {
        "Normal Time", "First Half", "Half Time",  "Second Half", "Normal Time Over",
        "Extra Time",  "First Half", "Half Time",  "Second Half",
    };
    EXPECT_EQ(b, expected);
    EXPECT_TRUE(world.log->Has("normal-time-over:Team002 0-0 Team001"));
    EXPECT_TRUE(world.log->Has("exit-normal-time-over"));
    EXPECT_FALSE(normalTimeOverControlsVisible);
    // One half time in normal time and one in extra time, both at the same score.
    EXPECT_EQ(world.log->Count("half-time:Team002 0-0 Team001"), 2);
    // Extra time runs on from 90:00 to 120:00 and ends level: a draw.
    EXPECT_EQ(world.clock->FormattedGameTime(), "120:00");
    EXPECT_EQ(world.manager->CurrGameTime, GameTimeEnum::ExtraTime);
    // Two halves of 15 on top of the 90 of normal time: 90 + 2 * 15 = 120.
    EXPECT_FLOAT_EQ(world.manager->NextStopTime, 120.0f);
    EXPECT_TRUE(world.log->Has("match-over:Draw"));
}

TEST_F(FullMatchTest, ContinuingIntoExtraTimeTossesForItsKickOff) {
    world.PlayToKickOff();
    // A loop of its own, since PlayOut would continue past the break this test has to stop at.
    for (int frame = 0; frame < 200 * 60 && !world.manager->IsInState<NormalTimeOver>(); ++frame) {
        if (world.manager->IsInState<HalfTime>()) world.manager->Instance_OnContinueToSecondHalf();
        MatchWorld::Step();
    }
    ASSERT_TRUE(world.manager->IsInState<NormalTimeOver>());
    EXPECT_EQ(world.clock->FormattedGameTime(), "90:00");
    // Despite its name, this call leads into extra time. No frame is stepped afterwards, so the
    // checks below show that the change is complete when the call returns.
    world.manager->Invoke_OnContinueToNormalTime();
    EXPECT_EQ(world.manager->CurrGameTime, GameTimeEnum::ExtraTime);
    EXPECT_EQ(world.manager->CurrentHalf, 1);
    // The first half of extra time stops at 90 + 15 = 105.
    EXPECT_FLOAT_EQ(world.manager->NextStopTime, 105.0f);
    // Which side wins the toss is left open; the test only asks that exactly one of them does.
    EXPECT_NE(world.away->HasInitialKickOff, world.home->HasInitialKickOff);
    EXPECT_EQ(world.away->HasKickOff, world.away->HasInitialKickOff);
    EXPECT_EQ(world.home->HasKickOff, world.home->HasInitialKickOff);
    EXPECT_EQ(world.State(), "MatchOnMainState/BroadcastMatchStatus");
    EXPECT_TRUE(controls->activeSelf());
}

TEST_F(FullMatchTest, EndOfMatchIsFinal) {
    world.PlayToKickOff();
    PlayOut([&] { world.awayGoal->OnCollideWithBall.Invoke(); });
    ASSERT_TRUE(world.manager->IsInState<MatchOverMainState>());
    // The entry points share one signature, so their member pointers fit in one list and are
    // called on the same manager in turn.
    for (auto entry : {&MatchManager::Invoke_OnInitialize, &MatchManager::Instance_OnMessagedSwitchToMatchOn,
                       &MatchManager::Instance_OnContinueToSecondHalf, &MatchManager::Invoke_OnContinueToNormalTime,
                       &MatchManager::Instance_OnMatchPlayPaused})
        (world.manager->*entry)();
    // Leaves time for a delayed change of state to show itself before the state is checked.
    MatchWorld::StepFor(5.0f);
    EXPECT_EQ(world.State(), "MatchOverMainState");
}

} // namespace
