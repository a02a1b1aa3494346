// The run's summary adds up how the matches were played: goalless share, dives against shots on
// target, parries, passes, the longest stretch without a shot and the time off the ball.
#include <gtest/gtest.h>

#include <string>

#include "app/SimulationSummary.h"

namespace {

// Fills in a full-time report with just the figures these tests need. Passes are split between the
// two sides, an odd one going to the away side, so a total taken from one side would come out
// short; the shots on target all belong to the home side.
MatchDayReport Played(int awayGoals, int homeGoals, const MatchDayPlay& play, int passesTried = 0,
                      int shotsOnTarget = 0) {
    MatchDayReport report;
    report.end = MatchDayEnd::FullTime;
    report.awayGoals = awayGoals;
    report.homeGoals = homeGoals;
    report.inPlaySeconds = 100.0;
    report.play = play;
    report.statistics.home.passesTried = passesTried / 2;
    report.statistics.away.passesTried = passesTried - passesTried / 2;
    report.statistics.home.shotsOnTarget = shotsOnTarget;
    return report;
}

TEST(SimulationSummary, AddsUpHowTheMatchesWerePlayed) {
    MatchDayPlay first;
    first.dives = 1;
    first.parries = 1;
    first.longestWithoutShotSeconds = 40.0;
    first.outfieldSeconds = 2000.0;
    first.supportingSeconds = 400.0;
    first.markingSeconds = 200.0;
    // Copying keeps the 2000 outfield seconds, so the two matches together give a denominator of
    // 4000.
    MatchDayPlay second = first;
    second.dives = 0;
    second.parries = 0;
    second.longestWithoutShotSeconds = 75.0;
    second.supportingSeconds = 0.0;
    second.markingSeconds = 600.0;

    app::SimulationSummary summary;
    summary.Add(Played(0, 0, first, 30, 3), 1);
    summary.Add(Played(2, 1, second, 10, 1), 2);
    EXPECT_EQ(summary.Passes(), 40);
    EXPECT_EQ(summary.Play().dives, 1);
    // One dive over 3 + 1 shots on target.
    EXPECT_DOUBLE_EQ(summary.DiveShare(), 0.25);
    EXPECT_DOUBLE_EQ(summary.Play().longestWithoutShotSeconds, 75.0) << "the longest of any match, not a sum";
    // Supporting is (400 + 0) / 4000 = 0.1 and marking below is (200 + 600) / 4000 = 0.2.
    EXPECT_DOUBLE_EQ(summary.OutfieldShare(summary.Play().supportingSeconds), 0.1);
    EXPECT_DOUBLE_EQ(summary.OutfieldShare(summary.Play().markingSeconds), 0.2);

    const std::string text = summary.Text();
    // Each piece is looked for anywhere in the text, so their order is not checked, and the piece
    // that starts at "4 on target" leaves the beginning of its line open.
    for (const char* line : {"goalless matches: 50%\n", "4 on target; longest stretch of play without a shot 75 s\n",
                             "keepers: 1 dives (25% of the shots on target), 1 parries\n",
                             "passes: 40, 20.0 per match\n",
                             "off the ball: outfield players supporting 10% and marking 20% of their time in play\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\nin\n" << text;

    // A missing key makes at() throw, so a renamed field fails the test. Shares are fractions
    // here, while the text prints percentages.
    const nlohmann::json json = summary.Json().at("summary");
    EXPECT_DOUBLE_EQ(json.at("goallessShare").get<double>(), 0.5);
    EXPECT_EQ(json.at("dives"), 1);
    EXPECT_EQ(json.at("parries"), 1);
    EXPECT_EQ(json.at("passes"), 40);
    EXPECT_DOUBLE_EQ(json.at("passesPerMatch").get<double>(), 20.0);
    EXPECT_DOUBLE_EQ(json.at("supportingShare").get<double>(), 0.1);
}

TEST(SimulationSummary, SharesAreNoughtBeforeAnyPlay) {
    app::SimulationSummary summary;
    // With no match added the denominators are zero; a plain 0/0 would give NaN, which compares
    // unequal to everything and would fail these checks.
    EXPECT_EQ(summary.DiveShare(), 0.0);
    EXPECT_EQ(summary.OutfieldShare(0.0), 0.0);
    EXPECT_NE(summary.Text().find("keepers: 0 dives (0% of the shots on target), 0 parries"), std::string::npos);
}

} // namespace
