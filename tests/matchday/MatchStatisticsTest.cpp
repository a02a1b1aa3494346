// The match figures: exact counts on a scripted passage of play, and figures that add up over whole
// headless matches.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/PassTypesEnum.h"
#include "common/ShotTypesEnum.h"
#include "engine/core/Runtime.h"
#include "engine/time/Time.h"
#include "game/matchday/HeadlessMatchDay.h"
#include "game/matchday/MatchStatistics.h"
#include "game/matchday/ScratchPreferenceStore.h"
#include "match/entities/Ball.h"
#include "match/entities/Goal.h"
#include "match/entities/Pass.h"
#include "match/entities/Player.h"
#include "match/entities/Shot.h"
#include "match/entities/Team.h"
#include "match/management/MatchManager.h"
#include "scenes/GameSetup.h"
#include "support/HeadlessMatchDaySetUp.h"
#include "support/MatchHarness.h"

namespace {

using matchtest::MatchHarness;

// The game's own operations played by hand on a started match that is not stepped, so nothing but
// the script happens. Each kick comes in a frame of its own, as in play.
class ScriptedPlay : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running. The statistics object is created once
    // the match has started, so what happened during the start is not in its counts.
    void SetUp() override {
        ASSERT_TRUE(harness.StartMatch()) << harness.WarningText();
        statistics = std::make_unique<MatchStatistics>(harness.manager());
    }

    // Moves the frame counter alone: no component is updated and no time passes.
    static void NextFrame() { ++engine::Time::frameCount; }

    // Plays a pass up to the moment it leaves the foot. The owner is cleared afterwards so the
    // ball is loose, and the outcome is left to the next event, such as Controls or a stoppage.
    // The type is written ::Pass because this method's name hides it.
    void Pass(Player& from, Player& to) {
        NextFrame();
        harness.ball().CurrentOwner = &from;
        from.MakePass(::Pass(1.0f, 10.0f, PassTypesEnum::Short, from.Position(), to.Position(), &to));
        harness.ball().CurrentOwner = nullptr;
    }
    void Shoot(Player& shooter) {
        NextFrame();
        harness.ball().CurrentOwner = &shooter;
        // Pass does not set the last touch, but a shot does, so a goal that follows is credited to
        // the shooter and not taken for an own goal.
        harness.ball().OwnerWithLastTouch = &shooter;
        // Falls back to a point at z 45 if the shooter has no opposing goal assigned.
        const engine::Vec3 goal = shooter.OppGoal() ? shooter.OppGoal()->Position() : engine::Vec3{0, 0, 45};
        shooter.MakeShot(Shot(1.0f, 20.0f, ShotTypesEnum::Default, shooter.Position(), goal, nullptr));
        harness.ball().CurrentOwner = nullptr;
    }
    // Raises only the team's event; the ball's owner is left as it was.
    void Controls(Player& player) { player.Team()->Invoke_OnGainPossession(&player); }
    void Ticks(int count) {
        // One call stands for one second of possession; only the last argument changes.
        for (int i = 0; i < count; ++i) harness.manager().OnTick.Invoke(1, 0, i);
    }

    Player& Home(const std::string& name) { return harness.player(0, name); }
    Player& Away(const std::string& name) { return harness.player(1, name); }
    const SideStatistics& home() const { return statistics->Figures().home; }
    const SideStatistics& away() const { return statistics->Figures().away; }

    MatchHarness harness;
    // Declared after the harness and therefore destroyed before it, while the manager it was built
    // on still exists.
    std::unique_ptr<MatchStatistics> statistics;
};

TEST_F(ScriptedPlay, PassesCountAsCompletedOnlyWhenATeamMateTakesThem) {
    Pass(Home("InFieldPlayer (5)"), Home("InFieldPlayer (6)"));
    Controls(Home("InFieldPlayer (6)"));
    Pass(Home("InFieldPlayer (6)"), Home("InFieldPlayer (9)"));
    Controls(Away("InFieldPlayer (3)")); // intercepted
    Pass(Away("InFieldPlayer (3)"), Away("InFieldPlayer (7)"));
    Controls(Away("InFieldPlayer (3)")); // he ran onto his own ball: still in flight as far as anyone knows
    harness.manager().OnStopMatch.Invoke(); // and it went out

    // Home tried two: 5 to 6 arrived, 6 to 9 was cut out. The away side's one attempt never
    // reached a team-mate, since the passer regaining the ball does not complete it, and the
    // stoppage closed it as failed.
    EXPECT_EQ(home().passesTried, 2);
    EXPECT_EQ(home().passesCompleted, 1);
    EXPECT_EQ(away().passesTried, 1);
    EXPECT_EQ(away().passesCompleted, 0);
}

TEST_F(ScriptedPlay, ShotsAreOnTargetWhenTheKeeperStopsThemAndNoPassIsCountedForThem) {
    Shoot(Away("InFieldPlayer (9)"));
    Controls(Home("GoalKeeper")); // caught
    Shoot(Away("InFieldPlayer (10)"));
    harness.manager().OnStopMatch.Invoke(); // wide
    Shoot(Away("InFieldPlayer (9)"));
    Controls(Home("InFieldPlayer (2)")); // blocked by a defender

    // Three shots with three endings: caught, wide and blocked. Only the keeper's catch counts as
    // on target; a block by an outfield player does not.
    EXPECT_EQ(away().shots, 3);
    EXPECT_EQ(away().shotsOnTarget, 1);
    EXPECT_EQ(away().passesTried, 0);
    EXPECT_EQ(home().shots, 0);
}

TEST_F(ScriptedPlay, AGoalIsAShotOnTargetOrAnOwnGoal) {
    Team& home_ = harness.homeTeam();
    Team& away_ = harness.awayTeam();
    // A shot that goes in.
    Shoot(Home("InFieldPlayer (10)"));
    // The total goes up before the event, so a listener that reads Goals while handling it sees
    // the new score.
    ++home_.Goals;
    harness.manager().OnGoalScored.Invoke("T2 0-1 T1");
    // A pass that goes straight in was a shot.
    Pass(Away("InFieldPlayer (8)"), Away("InFieldPlayer (9)"));
    ++away_.Goals;
    harness.manager().OnGoalScored.Invoke("T2 1-1 T1");
    // An away defender's touch into his own net.
    NextFrame();
    harness.ball().OwnerWithLastTouch = &Away("InFieldPlayer (2)");
    ++home_.Goals;
    harness.manager().OnGoalScored.Invoke("T2 1-2 T1");

    // The two home goals are one shot and one own goal, so shots stay at 1. The away pass that
    // went in is moved over to shots, which leaves no pass tried.
    EXPECT_EQ(home().goals, 2);
    EXPECT_EQ(home().shots, 1);
    EXPECT_EQ(home().shotsOnTarget, 1);
    EXPECT_EQ(home().ownGoalsFor, 1);
    EXPECT_EQ(away().goals, 1);
    EXPECT_EQ(away().shots, 1);
    EXPECT_EQ(away().shotsOnTarget, 1);
    EXPECT_EQ(away().passesTried, 0);
}

TEST_F(ScriptedPlay, TacklesRestartsAndPossessionGoToTheRightSide) {
    Controls(Home("InFieldPlayer (6)"));
    Ticks(3);
    // The event comes from the player who lost the ball, so the tackle is credited to the other
    // side. Possession changes with it: the next tick goes to the away team although no gain was
    // announced.
    Home("InFieldPlayer (6)").Invoke_OnTackled(); // an away player took it off him
    Ticks(1);
    harness.awayTeam().OnTakeCornerKick.Invoke();
    harness.homeTeam().OnTakeThrowIn.Invoke();
    harness.homeTeam().OnTakeThrowIn.Invoke();
    harness.awayTeam().OnTakeGoalKick.Invoke();

    EXPECT_EQ(away().tacklesWon, 1);
    EXPECT_EQ(home().tacklesWon, 0);
    EXPECT_EQ(home().possessionSeconds, 3);
    EXPECT_EQ(away().possessionSeconds, 1);
    // Three of four seconds is 75 percent.
    EXPECT_EQ(statistics->Figures().HomePossessionPercent(), 75);
    EXPECT_EQ(statistics->Figures().AwayPossessionPercent(), 25);
    EXPECT_EQ(away().corners, 1);
    EXPECT_EQ(home().throwIns, 2);
    EXPECT_EQ(away().goalKicks, 1);
    // One sum checks that the three restarts nobody took stayed at zero.
    EXPECT_EQ(home().corners + away().throwIns + home().goalKicks, 0);
}

TEST(MatchStatisticsFigures, PossessionSharesAlwaysMakeAHundred) {
    struct Case {
        int home, away, homePercent;
    };
    // With no possession at all the split is 50-50 instead of a division by zero. 199 to 1 is 99.5
    // percent and rounds to 100, so the away share must be the remainder, 0; rounding it
    // separately would give 1 and a sum of 101.
    for (const Case& c : {Case{0, 0, 50}, Case{1, 2, 33}, Case{2, 1, 67}, Case{1, 1, 50}, Case{199, 1, 100}}) {
        MatchStatisticsFigures figures;
        figures.home.possessionSeconds = c.home;
        figures.away.possessionSeconds = c.away;
        EXPECT_EQ(figures.HomePossessionPercent(), c.homePercent) << c.home << "-" << c.away;
        EXPECT_EQ(figures.HomePossessionPercent() + figures.AwayPossessionPercent(), 100);
    }
}

class WholeMatchFigures : public ::testing::TestWithParam<std::uint32_t> {
protected:
    // A member, so it is constructed before the test body runs and lives until after it.
    scenetest::HeadlessMatchDaySetUp game;
};

TEST_P(WholeMatchFigures, AddUp) {
    HeadlessMatchDay::Options options;
    options.seed = GetParam();
    HeadlessMatchDay match(options);
    const MatchDayReport& report = match.Play();
    // Fatal, because the relations below are meant for a match that reached full time.
    ASSERT_EQ(report.end, MatchDayEnd::FullTime);
    const MatchStatisticsFigures& figures = report.statistics;
    EXPECT_EQ(figures.HomePossessionPercent() + figures.AwayPossessionPercent(), 100);
    EXPECT_GT(figures.home.possessionSeconds + figures.away.possessionSeconds, 0);
    int passes = 0;
    for (const auto& [name, side, goals] : {std::tuple{"home", figures.home, report.homeGoals},
                                            std::tuple{"away", figures.away, report.awayGoals}}) {
        SCOPED_TRACE(name);
        EXPECT_GE(side.passesTried, 0);
        EXPECT_LE(side.passesCompleted, side.passesTried);
        EXPECT_LE(side.shotsOnTarget, side.shots);
        EXPECT_EQ(side.goals, goals);
        // A goal is either a shot on target or an own goal by the other side. Saved shots are on
        // target too, hence an upper bound and not an equality.
        EXPECT_LE(side.goals, side.shotsOnTarget + side.ownGoalsFor);
        passes += side.passesTried;
    }
    EXPECT_GT(passes, 0) << "a whole match without a pass";
    // The report's own list of shots is heard from the same ball.
    int shotEvents = 0;
    // The comparison adds 1 for a shot event and 0 for another kind.
    for (const MatchDayEvent& event : report.events) shotEvents += event.kind == MatchDayEventKind::Shot;
    // A pass that goes straight in counts as a shot in the figures but has no shot event, so goals
    // are taken off first. With two real shots that miss and one such pass, the figures hold 3
    // shots and 1 goal, and 2 is within the 2 events.
    EXPECT_LE(figures.home.shots + figures.away.shots - figures.home.goals - figures.away.goals, shotEvents);
}

// Each seed becomes a test of its own, so a failure names the match that caused it.
INSTANTIATE_TEST_SUITE_P(Seeds, WholeMatchFigures, ::testing::Values(1u, 2u, 3u));

} // namespace
