// The headless match day on the real match scene: the flow's answers (start, second half, extra
// time), the events it reports, and how it ends a match that waits for a set piece.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/matchday/HeadlessMatchDay.h"
#include "game/matchday/ScratchPreferenceStore.h"
#include "common/ActionUtility.h"
#include "game/data/InGameTeamDto.h"
#include "game/data/MatchDifficultyTeamParam.h"
#include "match/entities/Ball.h"
#include "match/entities/Goal.h"
#include "match/entities/Player.h"
#include "match/entities/Shot.h"
#include "match/entities/Team.h"
#include "match/management/MatchManager.h"
#include "match/management/TimeManager.h"
#include "scenes/GameSetup.h"
#include "support/HeadlessMatchDaySetUp.h"
#include "scenes/MatchSceneNames.h"

namespace {

// Plays headless matches on the real scene and judges them by the report: its events, their clock
// times and teams, and the reason the match ended. Each test fills in its options with a fixed
// seed, constructs the match, calls Begin and then steps, either until Step returns false or
// through StepUntil, which turns a limit in seconds into frames of this length. Several tests wait
// for open play or an awaited restart and then interfere: they push the ball over a line, remove
// the listeners of an order, or raise an event by hand.
constexpr float kFrame = 1.0f / 60.0f;

// Uses the game's own clock format, so the tests can compare times as text such as "45:00".
std::string Clock(const MatchDayEvent& e) { return TimeManager::FormatClock(e.minutes, e.seconds); }

// Writes one line for each event and one for each distinct warning with its count. It is attached
// to failures, where the course of the match is usually what explains them.
std::string Describe(const MatchDayReport& report) {
    std::string text;
    for (const MatchDayEvent& e : report.events)
        text += "  " + Clock(e) + " " + MatchDayEventKindName(e.kind) + " " + e.team + " " + e.text +
                (e.note.empty() ? "" : " [" + e.note + "]") + "\n";
    for (const MatchDayWarning& w : report.warnings) text += "  warning x" + std::to_string(w.count) + ": " + w.message + "\n";
    return text;
}

class HeadlessMatchDayTest : public ::testing::Test {
protected:
    // As a member it is constructed before the test body creates its match and destroyed after
    // that local match is gone.
    scenetest::HeadlessMatchDaySetUp game;

    // Steps until `done` holds or `seconds` of game time pass; whether it held.
    static bool StepUntil(HeadlessMatchDay& match, const std::function<bool()>& done, float seconds) {
        // A limit of 3 seconds comes to about 180 frames, one of 30 seconds to about 1800.
        for (int frame = 0; frame < static_cast<int>(seconds / kFrame); ++frame) {
            // Asked before stepping, so a condition that already holds costs no frame.
            if (done()) return true;
            // Step returns false when the match is over. The condition is asked once more, because
            // the last step may be the one that fulfilled it, as when waiting for Finished.
            if (!match.Step()) return done();
        }
        return done();
    }

    static std::string State(const HeadlessMatchDay& match) {
        // There may be no manager yet; this text goes into failure messages, which must not crash
        // themselves.
        return match.Manager() ? match.Manager()->CurrentStateName() : std::string("(no manager)");
    }

    // Switches off every volume that sends the ball out of play, so only goals and the clock stop it.
    static void KeepTheBallInPlay() {
        const std::vector<std::string> names = {MatchSceneNames::LeftThrowInTrigger,
                                                MatchSceneNames::RightThrowInTrigger,
                                                MatchSceneNames::LeftGoalLineVolume,
                                                MatchSceneNames::CentralGoalLineVolume,
                                                MatchSceneNames::RightGoalLineVolume};
        // The volumes are collected first and switched off after the walk, so no object changes
        // its state while the scene is being traversed.
        std::vector<engine::GameObject*> volumes;
        engine::SceneManager::ForEachObject([&](engine::GameObject& object) {
            for (const std::string& name : names)
                if (object.name == name) volumes.push_back(&object);
        });
        // 2 + 2 * 3 = 8. A renamed volume would otherwise stay on unnoticed and the ball could
        // still go out. The assertion only leaves this helper; the calling test goes on.
        ASSERT_EQ(volumes.size(), 8u) << "two touch lines and three goal-line volumes per side";
        for (engine::GameObject* volume : volumes) volume->SetActive(false);
    }

};

// Plays one match to its end and checks the whole chain of events: the first kick-off, half time,
// the restart by the other side, the end of normal time and the final score.
TEST_F(HeadlessMatchDayTest, HalvesEndAt45And90AndEachRestartIsTakenByTheRightSide) {
    HeadlessMatchDay::Options options;
    options.seed = 3;
    options.choices.halfLength = 1.0f; // the clock ticks once a frame: a half lasts 45 s
    HeadlessMatchDay match(options);
    match.Begin();
    // Has to follow Begin, because it searches the scene that the match runs in.
    KeepTheBallInPlay();
    // There is no frame limit here: the loop relies on Step returning false at full time or when
    // the match gives up.
    while (match.Step()) {
    }
    const MatchDayReport& report = match.Report();
    const std::string story = Describe(report);

    // Asserted before anything else, since a match that ended for another reason would make the
    // later clock checks misleading.
    ASSERT_EQ(report.end, MatchDayEnd::FullTime) << State(match) << "\n" << story;
    ASSERT_FALSE(report.events.empty());
    const MatchDayEvent& first = report.events.front();
    EXPECT_EQ(first.kind, MatchDayEventKind::KickOff) << story;
    EXPECT_EQ(Clock(first), "00:00");

    // These point into the report's event list. That is sound here because the match is over and
    // the list no longer grows.
    const MatchDayEvent* halfTime = nullptr;
    const MatchDayEvent* secondHalfKickOff = nullptr;
    const MatchDayEvent* lastGoal = nullptr;
    int awayGoals = 0, homeGoals = 0;
    for (const MatchDayEvent& e : report.events) {
        EXPECT_NE(e.kind, MatchDayEventKind::Stoppage) << "the ball cannot leave the field\n" << story;
        switch (e.kind) {
        case MatchDayEventKind::HalfTime:
            // Only the first one is kept, so any later break cannot replace the one expected at
            // 45:00.
            if (!halfTime) halfTime = &e;
            break;
        case MatchDayEventKind::KickOff:
            EXPECT_TRUE(e.note.empty()) << Clock(e) << " " << e.note << "\n" << story;
            // The first kick-off after half time opens the second half; kick-offs after later
            // goals must not overwrite it.
            if (halfTime && !secondHalfKickOff) secondHalfKickOff = &e;
            // After a goal the side that conceded kicks off again.
            if (lastGoal) {
                EXPECT_NE(e.team, lastGoal->team) << "kick-off at " << Clock(e) << "\n" << story;
            }
            // One goal is answered by one kick-off. Without the reset, a later restart would be
            // compared with a goal long since dealt with.
            lastGoal = nullptr;
            break;
        case MatchDayEventKind::Goal:
            EXPECT_TRUE(e.note.empty()) << e.note;
            (e.team == report.awayShortName ? awayGoals : homeGoals) += 1;
            lastGoal = &e;
            break;
        default:
            break;
        }
    }
    ASSERT_NE(halfTime, nullptr) << story;
    EXPECT_EQ(Clock(*halfTime), "45:00");
    EXPECT_EQ(halfTime->half, 1);
    ASSERT_NE(secondHalfKickOff, nullptr) << story;
    EXPECT_EQ(Clock(*secondHalfKickOff), "45:00");
    EXPECT_EQ(secondHalfKickOff->half, 2);
    EXPECT_NE(secondHalfKickOff->team, first.team) << "the other side kicks off the second half";

    const MatchDayEvent& last = report.events.back();
    EXPECT_EQ(last.kind, MatchDayEventKind::FullTime);
    bool wentToExtraTime = false;
    for (const MatchDayEvent& e : report.events)
        if (e.kind == MatchDayEventKind::NormalTimeOver) {
            wentToExtraTime = true;
            EXPECT_EQ(Clock(e), "90:00");
        }
    // Normal time ends at 90:00 in either case; the last event moves to 120:00 only if the report
    // also contains the end of normal time as an event of its own.
    EXPECT_EQ(Clock(last), wentToExtraTime ? "120:00" : "90:00") << story;
    // The goals are recounted from the events, so the list and the report's totals have to agree.
    EXPECT_EQ(awayGoals, report.awayGoals);
    EXPECT_EQ(homeGoals, report.homeGoals);
    EXPECT_FALSE(report.result.empty());
}

TEST_F(HeadlessMatchDayTest, ABallOverTheTouchLineDoesNotLeaveTheMatchHanging) {
    HeadlessMatchDay::Options options;
    options.seed = 11;
    HeadlessMatchDay match(options);
    match.Begin();
    // The ball is moved only once play is open, so that the kick-off itself cannot interfere with
    // it.
    ASSERT_TRUE(StepUntil(match, [&] { return match.InOpenPlay(); }, 30.0f))
        << "no open play after the kick-off: " << State(match) << "\n" << Describe(match.Report());

    Ball* ball = Ball::Instance();
    ASSERT_NE(ball, nullptr);
    // Trap comes before the new position and velocity, so nothing it does to the ball can undo
    // them.
    ball->Trap();
    ball->SetPosition({28.5f, 0.11f, 5.0f});
    // At 12 units a second the 1.5 from x = 28.5 to the touch line at 30 take about an eighth of a
    // second, far less than the 3 seconds allowed below.
    ball->Rigidbody->SetVelocity({12.0f, 0.0f, 0.0f});
    const auto stoppages = [&] {
        int count = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (const MatchDayEvent& e : match.Report().events) count += e.kind == MatchDayEventKind::Stoppage;
        return count;
    };
    ASSERT_TRUE(StepUntil(match, [&] { return stoppages() > 0; }, 3.0f)) << State(match);
    // Returns a copy: the match goes on stepping afterwards, and new events could move the list's
    // elements in memory.
    const MatchDayEvent stoppage = [&] {
        for (const MatchDayEvent& e : match.Report().events)
            if (e.kind == MatchDayEventKind::Stoppage) return e;
        return MatchDayEvent{};
    }();
    EXPECT_EQ(stoppage.text, "throw-in");

    // The throw-in is taken: play goes on with the clock where the ball went out, and the time in
    // between counts as out of play.
    ASSERT_TRUE(StepUntil(match, [&] { return match.Finished() || match.InOpenPlay(); }, 20.0f))
        << "still waiting: " << State(match);
    // The wait above also stops when the match finishes, which saves the remaining time but is not
    // the outcome wanted here.
    ASSERT_FALSE(match.Finished()) << Describe(match.Report());
    EXPECT_GT(match.Report().outOfPlaySeconds, 1.0);
    EXPECT_GT(match.Report().inPlaySeconds, 0.0);
}

TEST_F(HeadlessMatchDayTest, ARestartNobodyTakesEndsTheMatchSayingWhichItWas) {
    HeadlessMatchDay::Options options;
    options.seed = 11;
    // The match waits this long for a restart before it gives up. The final StepUntil allows 20
    // seconds, so the limit is reached with room to spare.
    options.restartWaitSeconds = 8.0f;
    HeadlessMatchDay match(options);
    match.Begin();
    ASSERT_TRUE(StepUntil(match, [&] { return match.InOpenPlay(); }, 30.0f)) << State(match);
    Ball* ball = Ball::Instance();
    ASSERT_NE(ball, nullptr);
    ball->Trap();
    ball->SetPosition({28.5f, 0.11f, 5.0f});
    ball->Rigidbody->SetVelocity({12.0f, 0.0f, 0.0f});
    const auto awaiting = [&] {
        // The name is null while no restart is awaited, so it is tested before being compared as
        // text.
        const char* restart = match.Manager()->AwaitedRestart();
        return restart && std::string(restart) == "throw-in";
    };
    ASSERT_TRUE(StepUntil(match, awaiting, 10.0f)) << State(match);
    // Neither side hears the order to take the throw-in.
    match.Manager()->OnBroadcastTakeThrowIn.Clear();
    ASSERT_TRUE(StepUntil(match, [&] { return match.Finished(); }, 20.0f)) << State(match);

    const MatchDayReport& report = match.Report();
    // The end reason and the last event must tell the same story, and the event's text must name
    // the restart.
    EXPECT_EQ(report.end, MatchDayEnd::RestartNotTaken) << Describe(report);
    const MatchDayEvent& last = report.events.back();
    EXPECT_EQ(last.kind, MatchDayEventKind::RestartNotTaken);
    EXPECT_EQ(last.text, "throw-in");
}

// Blocks the very first kick-off and expects the stall limit of 5 seconds to end the match, with a
// final event that says what it was waiting for.
TEST_F(HeadlessMatchDayTest, AMatchThatCannotMoveOnEndsAsStalledInsteadOfRunningForEver) {
    HeadlessMatchDay::Options options;
    options.seed = 2;
    options.stallSeconds = 5.0f;
    HeadlessMatchDay match(options);
    match.Begin();
    ASSERT_TRUE(StepUntil(match, [&] { return match.Manager()->AwaitedRestart() != nullptr; }, 10.0f)) << State(match);
    // Nobody will ever kick off: the manager's order goes to no team.
    match.Manager()->OnBroadcastTakeKickOff.Clear();
    ASSERT_TRUE(StepUntil(match, [&] { return match.Finished(); }, 10.0f)) << State(match);

    const MatchDayReport& report = match.Report();
    EXPECT_EQ(report.end, MatchDayEnd::Stalled);
    ASSERT_FALSE(report.events.empty());
    EXPECT_EQ(report.events.back().kind, MatchDayEventKind::Stalled);
    EXPECT_NE(report.events.back().text.find("kick-off"), std::string::npos) << report.events.back().text;
    // Shows that the short limit set above is what ended the match, and not some longer one.
    EXPECT_LT(report.simulatedSeconds, 15.0);
}

// The report names the side that shoots by the goal it aims at, whoever touched the ball last, and
// a keeper taking the ball is one counter kick of his side even when the other keeper's has-ball flag
// is still up from a ball he threw out.
TEST_F(HeadlessMatchDayTest, ShotsAndCounterKicksAreCreditedToTheSideThatMadeThem) {
    HeadlessMatchDay::Options options;
    options.seed = 11;
    HeadlessMatchDay match(options);
    match.Begin();
    ASSERT_TRUE(StepUntil(match, [&] { return match.InOpenPlay(); }, 30.0f)) << State(match);
    MatchManager& manager = *match.Manager();
    Team& away = *manager.TeamAway;
    Team& home = *manager.TeamHome;
    Ball* ball = Ball::Instance();
    ASSERT_NE(ball, nullptr);
    ASSERT_NE(away.GoalKeeper(), nullptr);
    ASSERT_NE(home.GoalKeeper(), nullptr);
    // Returns null when there is no such event. The pointer leads into the report's list and is
    // meant for use before the match adds more events.
    const auto lastOf = [&](MatchDayEventKind kind) {
        const MatchDayEvent* last = nullptr;
        for (const MatchDayEvent& e : match.Report().events)
            if (e.kind == kind) last = &e;
        return last;
    };
    const auto countOf = [&](MatchDayEventKind kind) {
        int count = 0;
        for (const MatchDayEvent& e : match.Report().events) count += e.kind == kind;
        return count;
    };

    // The side that last touched the ball and the side whose shot it is are kept apart, so a case
    // can make them differ.
    struct Case {
        Team* toucher;
        Team* shooters;
    };
    // Two cases have an opponent as last toucher, once for each side; in the third the shooters
    // touched the ball themselves.
    for (const Case& c : {Case{&home, &away}, Case{&away, &home}, Case{&home, &home}}) {
        ball->OwnerWithLastTouch = c.toucher->Players.front()->Player;
        Shot shot;
        shot.FromPosition = ball->NormalizedPosition();
        // Aiming at the goal of the shooters' opponent is the only thing here that says whose shot
        // it is.
        shot.ToPosition = c.shooters->Opponent()->Goal()->Position();
        // The event is raised directly and no frame is stepped, so the report has to record the
        // shot during this call.
        ActionUtility::Invoke_Action(shot, ball->OnBallShot);
        const MatchDayEvent* event = lastOf(MatchDayEventKind::Shot);
        ASSERT_NE(event, nullptr);
        EXPECT_EQ(event->team, c.shooters->TeamData()->ShortName()) << "last touched by " << c.toucher->TeamData()->ShortName();
    }

    // Open play may already have produced counter kicks, so the test looks at the increase instead
    // of the total.
    const int counterKicksBefore = countOf(MatchDayEventKind::CounterKick);
    Player& stale = *away.GoalKeeper();
    Player& taker = *home.GoalKeeper();
    stale.HasBall = true;
    // With both flags up, the flag cannot tell which keeper has the ball. The ball is placed
    // beside the home keeper and his event is raised, so home must get the credit.
    taker.HasBall = true;
    ball->Trap();
    ball->SetPosition(taker.Position() + engine::Vec3{0.0f, 1.0f, 0.3f});
    ActionUtility::Invoke_Action(taker.OnGoalKeeperGainedControlOfBall);
    // Exactly one more: the flag left up on the away keeper must not add a second counter kick.
    EXPECT_EQ(countOf(MatchDayEventKind::CounterKick), counterKicksBefore + 1) << Describe(match.Report());
    const MatchDayEvent* counterKick = lastOf(MatchDayEventKind::CounterKick);
    ASSERT_NE(counterKick, nullptr);
    EXPECT_EQ(counterKick->team, home.TeamData()->ShortName());
}

// Both sides are the computer's, but with the user's side asked for the home side plays with the
// user's half of the difficulty row (easy: the user's row passes farther and strikes harder).
TEST_F(HeadlessMatchDayTest, TheHomeSideCanPlayWithTheUsersRowOfTheDifficulty) {
    // Plays the same seed and difficulty twice, changing only which row the home side asks for.
    // Each match is destroyed at the end of its pass, before the next one is built.
    for (const bool homeTakesUserRow : {false, true}) {
        SCOPED_TRACE(homeTakesUserRow ? "user's row for the home side" : "computer's row for both");
        HeadlessMatchDay::Options options;
        options.seed = 4;
        options.choices.difficulty = MatchDifficultyEnum::Easy;
        options.choices.homeTakesUserRow = homeTakesUserRow;
        HeadlessMatchDay match(options);
        match.Begin();
        ASSERT_TRUE(StepUntil(match, [&] { return match.InOpenPlay(); }, 30.0f)) << State(match);
        const MatchManager& manager = *match.Manager();
        // Taking the user's row changes the home side's values only; the computer still controls
        // the team.
        EXPECT_FALSE(manager.TeamHome->IsUserControlled());
        EXPECT_FLOAT_EQ(manager.TeamAway->DistancePassMax(), manager.CpuTeamParams->DistancePassMax());
        const auto& homeRow = homeTakesUserRow ? manager.UserTeamParams : manager.CpuTeamParams;
        EXPECT_FLOAT_EQ(manager.TeamHome->DistancePassMax(), homeRow->DistancePassMax());
        EXPECT_FLOAT_EQ(manager.TeamHome->DistanceShotValidMax(), homeRow->DistanceShotValidMax());
        // If the two rows held the same value, the comparisons above would pass whichever row had
        // been used.
        EXPECT_NE(manager.UserTeamParams->DistancePassMax(), manager.CpuTeamParams->DistancePassMax());
    }
}

} // namespace
