// The simulate command run in-process: the same seed gives the same report, the JSON form carries
// every field, and match i of a run is the match its own seed plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Simulate.h"
#include "engine/core/Runtime.h"

namespace {

// Calls the simulate command inside the test process and checks what it writes to two string
// streams. Options builds a short run, Simulate captures its exit code and text in an Outcome, and
// Lines turns JSON output into objects. The tests then check the report in two ways: against
// itself, by adding up events and matches and comparing the totals, and against a second run that
// should print the same. The runtime is reset around each test so that one test's state does not
// reach the next.
struct Outcome {
    int exitCode = -1;
    std::string out;
    std::string err;
};

class SimulateRun : public ::testing::Test {
protected:
    void SetUp() override { engine::Runtime::Reset(); }
    void TearDown() override { engine::Runtime::Reset(); }

    // Fields not set here keep their defaults; the reports are expected to show the default
    // difficulty as normal.
    static app::Options Options(std::uint32_t seed, int matches, bool json) {
        app::Options options;
        options.command = app::Command::Simulate;
        options.seed = seed;
        options.matches = matches;
        options.json = json;
        // The clock ticks at most once a frame, so this is the shortest half there is: 45 s of play.
        options.halfLength = 1.0f;
        return options;
    }

    static Outcome Simulate(const app::Options& options) {
        std::ostringstream out, err;
        Outcome run;
        run.exitCode = app::Simulate(options, out, err);
        run.out = out.str();
        run.err = err.str();
        return run;
    }

    // A line that does not parse fails the test but is left out, and reading goes on, so every bad
    // line is reported.
    static std::vector<nlohmann::json> Lines(const std::string& text) {
        std::vector<nlohmann::json> objects;
        std::istringstream in(text);
        std::string line;
        while (std::getline(in, line)) {
            EXPECT_NO_THROW(objects.push_back(nlohmann::json::parse(line))) << line;
        }
        return objects;
    }
};

TEST_F(SimulateRun, TheSameSeedPrintsTheSameReport) {
    const Outcome first = Simulate(Options(5, 1, false));
    const Outcome second = Simulate(Options(5, 1, false));
    // Exit code 1 is what a failed set-up gives. Other codes are let through here and only have to
    // agree between the two runs.
    ASSERT_NE(first.exitCode, 1) << first.err;
    EXPECT_EQ(first.exitCode, second.exitCode);
    EXPECT_EQ(first.out, second.out);
    EXPECT_EQ(first.out.rfind("match 1 of 1: seed 5, half length 1, difficulty normal\n", 0), 0u) << first.out;
    EXPECT_NE(first.out.find("\nresult: T2 "), std::string::npos) << first.out;
    EXPECT_NE(first.out.find("\nfigures (T2-T1): possession "), std::string::npos) << first.out;
    // The speed line is searched for rather than compared between runs, because it depends on the
    // CPU time taken.
    EXPECT_NE(first.err.find("simulated seconds per CPU second"), std::string::npos) << first.err;
}

TEST_F(SimulateRun, TheJsonFormHasOneObjectPerMatchWithEveryFieldThenTheSummary) {
    const Outcome run = Simulate(Options(41, 2, true));
    ASSERT_NE(run.exitCode, 1) << run.err;
    std::vector<nlohmann::json> matches = Lines(run.out);
    // Two matches and the summary make three lines.
    ASSERT_EQ(matches.size(), 3u) << run.out;
    // Copied, not referenced, because pop_back destroys the element it comes from. Afterwards the
    // list holds matches only.
    const nlohmann::json summary = matches.back().at("summary");
    matches.pop_back();

    // Includes every value in the set of ends below, since a match's last event has its ending as
    // its kind.
    const std::set<std::string> kinds = {"kick-off",  "goal",       "stoppage", "shot", "counter kick", "half time",
                                         "normal time over", "full time", "time limit", "restart not taken", "stalled"};
    const std::set<std::string> ends = {"full time", "restart not taken", "stalled", "time limit"};
    // Totals gathered over the matches, to be compared with the summary at the end.
    int goalsInAll = 0;
    int passesInAll = 0;
    int divesInAll = 0;
    double longestWithoutShot = 0.0;
    std::map<std::string, int> restarts;
    // Minutes take two or three digits and seconds stop at 59: 07:30 and 105:00 match, 7:30 and
    // 12:60 do not.
    const std::regex clock("[0-9]{2,3}:[0-5][0-9]");
    for (std::size_t i = 0; i < matches.size(); ++i) {
        SCOPED_TRACE("match " + std::to_string(i + 1));
        const nlohmann::json& m = matches[i];
        EXPECT_EQ(m.at("match"), i + 1);
        // With a first seed of 41 the two matches report 41 and 42.
        EXPECT_EQ(m.at("seed"), 41 + i) << "match i plays with seed + i";
        EXPECT_EQ(m.at("halfLength"), 1.0);
        EXPECT_EQ(m.at("difficulty"), "normal");
        EXPECT_EQ(m.at("away").at("shortName"), "T2");
        EXPECT_EQ(m.at("home").at("shortName"), "T1");
        EXPECT_EQ(m.at("away").at("name"), "Team002");
        EXPECT_EQ(m.at("home").at("name"), "Team001");
        ASSERT_TRUE(m.at("events").is_array());
        ASSERT_FALSE(m.at("events").empty());
        EXPECT_TRUE(ends.count(m.at("end").get<std::string>())) << m.at("end");
        EXPECT_GT(m.at("frames").get<int>(), 0);
        // Sixty frames make one simulated second, so 5400 frames should report 90 seconds; the
        // tolerance allows for rounding in the report.
        EXPECT_NEAR(m.at("simulatedSeconds").get<double>(), m.at("frames").get<int>() / 60.0, 1e-3);
        EXPECT_TRUE(m.at("warnings").is_array());
        const nlohmann::json& play = m.at("play");
        // Passes are the match's statistics: what both sides tried.
        const int passes = m.at("home").at("statistics").at("passesTried").get<int>() +
                           m.at("away").at("statistics").at("passesTried").get<int>();
        passesInAll += passes;
        divesInAll += play.at("dives").get<int>();
        longestWithoutShot = std::max(longestWithoutShot, play.at("longestWithoutShotSeconds").get<double>());
        EXPECT_GT(passes, 0);
        EXPECT_LE(play.at("longestWithoutShotSeconds").get<double>(), m.at("inPlaySeconds").get<double>() + 1e-6);
        // The two roles together must fit within the outfield time, which would fail if the same
        // player time were counted in full under both.
        EXPECT_LE(play.at("supportingSeconds").get<double>() + play.at("markingSeconds").get<double>(),
                  play.at("outfieldSeconds").get<double>());
        // For example, 60 seconds in play should give about 1200 player-seconds.
        EXPECT_NEAR(play.at("outfieldSeconds").get<double>(), 20.0 * m.at("inPlaySeconds").get<double>(), 0.5)
            << "twenty outfield players, counted while the ball is in play";

        // Index 0 counts for the away side, T2, and index 1 for the home side, T1.
        int goals[2] = {0, 0};
        for (const nlohmann::json& e : m.at("events")) {
            EXPECT_TRUE(kinds.count(e.at("kind").get<std::string>())) << e;
            EXPECT_TRUE(std::regex_match(e.at("clock").get<std::string>(), clock)) << e;
            EXPECT_TRUE(e.at("half") == 1 || e.at("half") == 2) << e;
            EXPECT_TRUE(e.at("extraTime").is_boolean());
            if (e.at("kind") == "goal") {
                EXPECT_TRUE(e.contains("score")) << e;
                goals[e.at("team") == "T2" ? 0 : 1] += 1;
            }
            if (e.at("kind") == "stoppage" || e.at("kind") == "restart not taken") {
                EXPECT_TRUE(e.contains("restart")) << e;
            }
            // Stoppages are counted under the restart they lead to. A restart not taken also names
            // one but is not added, so it must not raise the summary's count.
            if (e.at("kind") == "stoppage") ++restarts[e.at("restart").get<std::string>()];
            // Counter kicks are events of their own kind, so they are counted under that name.
            if (e.at("kind") == "counter kick") ++restarts["counter kick"];
        }
        goalsInAll += goals[0] + goals[1];
        EXPECT_GE(m.at("inPlaySeconds").get<double>(), 0.0);
        // An upper bound, not an equality: simulated time may include some that is counted as
        // neither in nor out of play.
        EXPECT_LE(m.at("inPlaySeconds").get<double>() + m.at("outOfPlaySeconds").get<double>(),
                  m.at("simulatedSeconds").get<double>());
        // The score reported for each side must equal the goal events that name it.
        EXPECT_EQ(m.at("away").at("goals"), goals[0]);
        EXPECT_EQ(m.at("home").at("goals"), goals[1]);
        // Each side's figures, with possession shares that make a whole.
        int possession = 0;
        for (const char* side : {"away", "home"}) {
            const nlohmann::json& figures = m.at(side).at("statistics");
            for (const char* key : {"possessionPercent", "possessionSeconds", "shots", "shotsOnTarget", "passesTried",
                                    "passesCompleted", "tacklesWon", "corners", "throwIns", "goalKicks", "ownGoalsFor"})
                EXPECT_TRUE(figures.contains(key) && figures.at(key).is_number_integer()) << side << " " << key;
            possession += figures.at("possessionPercent").get<int>();
            EXPECT_LE(figures.at("passesCompleted").get<int>(), figures.at("passesTried").get<int>()) << side;
            EXPECT_LE(figures.at("shotsOnTarget").get<int>(), figures.at("shots").get<int>()) << side;
        }
        // The shares are whole numbers that must add up exactly. Rounding each side separately
        // could break this: 50.5 and 49.5 would become 51 and 50, or 101 in all.
        EXPECT_EQ(possession, 100);

        // The last event says how the match ended.
        const nlohmann::json& last = m.at("events").back();
        // Reading the last event is valid because an empty list has already ended the test above.
        EXPECT_EQ(last.at("kind"), m.at("end")) << last;
        // A result is given exactly when the match reached full time; any other ending leaves it
        // empty.
        EXPECT_EQ(m.at("result").get<std::string>().empty(), m.at("end") != "full time");
    }

    // The summary adds the matches up.
    EXPECT_EQ(summary.at("matches"), 2);
    EXPECT_EQ(summary.at("goals"), goalsInAll);
    EXPECT_EQ(summary.at("passes"), passesInAll);
    // The shipped tactics send supporters and markers in open play.
    EXPECT_GT(summary.at("supportingShare").get<double>(), 0.0);
    EXPECT_GT(summary.at("markingShare").get<double>(), 0.0);
    EXPECT_EQ(summary.at("dives"), divesInAll);
    // The summary keeps the longest spell of any one match, not the sum of them.
    EXPECT_DOUBLE_EQ(summary.at("longestWithoutShotSeconds").get<double>(), longestWithoutShot);
    // Only the kinds seen in the events are looked up, so a kind that appears in the summary alone
    // is not checked.
    for (const auto& [kind, count] : restarts) EXPECT_EQ(summary.at("restarts").at(kind), count) << kind;
    const double share = summary.at("inPlayShare").get<double>();
    EXPECT_GT(share, 0.0);
    EXPECT_LE(share, 1.0);

    // The second match of the run is the match seed 42 plays alone.
    const Outcome alone = Simulate(Options(42, 1, true));
    const std::vector<nlohmann::json> single = Lines(alone.out);
    ASSERT_EQ(single.size(), 2u);
    nlohmann::json second = matches[1];
    // The match number is 2 within the run and 1 when played alone, so it is removed from both
    // before everything else is compared.
    second.erase("match");
    nlohmann::json replayed = single[0];
    replayed.erase("match");
    EXPECT_EQ(second, replayed);
}

// Four matches shared among three jobs cannot divide evenly, so the report must come out in match
// order however the work is spread. Standard output must be identical; standard error is only
// searched, as it carries timings.
TEST_F(SimulateRun, WorkerProcessesPrintWhatOneProcessPrints) {
    for (const bool json : {true, false}) {
        SCOPED_TRACE(json ? "json" : "text");
        app::Options options = Options(7, 4, json);
        const Outcome alone = Simulate(options);
        options.jobs = 3;
        const Outcome workers = Simulate(options);
        ASSERT_NE(alone.exitCode, 1) << alone.err;
        EXPECT_EQ(workers.exitCode, alone.exitCode) << workers.err;
        EXPECT_EQ(workers.out, alone.out);
        EXPECT_NE(workers.err.find("over 4 matches"), std::string::npos) << workers.err;
    }
}

// With two jobs for three matches, a set-up failure must still reach the user as one message, not
// one from each worker.
TEST_F(SimulateRun, WorkersThatCannotSetUpGiveOneLineAndNoReport) {
    app::Options options = Options(1, 3, true);
    options.jobs = 2;
    options.tablesDir = "/nonexistent/brennicup-tables";
    const Outcome run = Simulate(options);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.empty()) << run.out;
    // Empty text would pass this check, as both sides would be npos, but it would then fail the
    // prefix check below.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    EXPECT_EQ(run.err.rfind("brennicup: ", 0), 0u) << run.err;
}

} // namespace
