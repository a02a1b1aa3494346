// The statistics panel's lines, ready for the menus to show.
#include <gtest/gtest.h>

#include "game/matchday/StatisticsPanelRows.h"

namespace {

TEST(StatisticsPanelRows, GivesEveryFigureOfBothSidesInOrder) {
    // Home and away differ in every figure, so a row with its sides swapped cannot pass. Goals are
    // set too, yet no expected row carries them.
    MatchStatisticsFigures figures;
    figures.home = {.goals = 2, .shots = 7, .shotsOnTarget = 3, .passesTried = 40, .passesCompleted = 31,
                    .tacklesWon = 9, .corners = 4, .throwIns = 11, .goalKicks = 2, .possessionSeconds = 60};
    figures.away = {.goals = 1, .shots = 5, .shotsOnTarget = 2, .passesTried = 35, .passesCompleted = 20,
                    .tacklesWon = 12, .corners = 1, .throwIns = 8, .goalKicks = 6, .possessionSeconds = 40};
    const std::vector<StatisticsPanelRow> rows = StatisticsPanelRows(figures);
    struct Expected {
        const char* key;
        const char* home;
        const char* away;
    };
    // Possession is a share of both sides' seconds: 60 of 60 + 40 gives "60%". The other rows are
    // plain counts.
    const Expected expected[] = {
        {"stats.possession", "60%", "40%"}, {"stats.shots", "7", "5"},        {"stats.shotsOnTarget", "3", "2"},
        {"stats.passesTried", "40", "35"},  {"stats.passesCompleted", "31", "20"}, {"stats.tacklesWon", "9", "12"},
        {"stats.corners", "4", "1"},        {"stats.throwIns", "11", "8"},    {"stats.goalKicks", "2", "6"},
    };
    // The size has to match before the loop, because the row index is also used to read the fixed
    // array.
    ASSERT_EQ(rows.size(), std::size(expected));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(expected[i].key);
        EXPECT_EQ(rows[i].labelKey, expected[i].key);
        EXPECT_FALSE(rows[i].label.empty());
        EXPECT_EQ(rows[i].home, expected[i].home);
        EXPECT_EQ(rows[i].away, expected[i].away);
    }
}

TEST(StatisticsPanelRows, ShowsAnEvenSplitBeforeAnybodyHasHadTheBall) {
    // With no possession time on either side there is no total to divide by, so the panel has to
    // fall back to an even split.
    const std::vector<StatisticsPanelRow> rows = StatisticsPanelRows({});
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front().home, "50%");
    EXPECT_EQ(rows.front().away, "50%");
}

} // namespace
