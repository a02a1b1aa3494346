#pragma once
#include <string>
#include <vector>

#include "game/matchday/MatchStatisticsFigures.h"

// One line of the statistics panel on the half-time and match-over menus: what it counts and both
// sides' figures, ready to show.
struct StatisticsPanelRow {
    // The string key of the label ("stats.shots"); `label` is its English text for a table that
    // lacks the key.
    std::string labelKey;
    std::string label;
    std::string home;
    std::string away;
};

// The panel's lines in the order shown: possession ("55%"), shots, shots on target, passes tried,
// passes completed, tackles won, corners, throw-ins, goal kicks.
std::vector<StatisticsPanelRow> StatisticsPanelRows(const MatchStatisticsFigures& figures);
