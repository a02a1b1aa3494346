/*
 * Turns a match's figures into text rows by walking a fixed table that pairs each label with a
 * pointer to a member of a side's statistics. Possession is added ahead of the table because its
 * percentage is worked out from both sides together.
 */
#include "game/matchday/StatisticsPanelRows.h"

std::vector<StatisticsPanelRow> StatisticsPanelRows(const MatchStatisticsFigures& figures) {
    const SideStatistics& home = figures.home;
    const SideStatistics& away = figures.away;
    struct Count {
        const char* key;
        const char* label;
        int SideStatistics::*figure;
    };
    // Rows appear in the order of this table; another plain count needs only a line here, since
    // the reserve and the loop follow the table's size.
    static constexpr Count kCounts[] = {
        {"stats.shots", "Shots", &SideStatistics::shots},
        {"stats.shotsOnTarget", "Shots on target", &SideStatistics::shotsOnTarget},
        {"stats.passesTried", "Passes", &SideStatistics::passesTried},
        {"stats.passesCompleted", "Passes completed", &SideStatistics::passesCompleted},
        {"stats.tacklesWon", "Tackles won", &SideStatistics::tacklesWon},
        {"stats.corners", "Corners", &SideStatistics::corners},
        {"stats.throwIns", "Throw-ins", &SideStatistics::throwIns},
        {"stats.goalKicks", "Goal kicks", &SideStatistics::goalKicks},
    };
    std::vector<StatisticsPanelRow> rows;
    rows.reserve(1 + std::size(kCounts));
    rows.push_back({"stats.possession", "Possession", std::to_string(figures.HomePossessionPercent()) + "%",
                    std::to_string(figures.AwayPossessionPercent()) + "%"});
    // One member pointer reads both sides, so a row cannot pair two different figures.
    for (const Count& count : kCounts)
        rows.push_back({count.key, count.label, std::to_string(home.*count.figure), std::to_string(away.*count.figure)});
    return rows;
}
