#pragma once
#include <array>
#include <string>

#include "engine/ui/Text.h"

// The match figures on the half-time and full-time cards: a line naming the two sides, then one line
// per figure with the away side's value on the left (the score line names the away side first), what
// it counts in the middle and the home side's on the right. The menus only show what they are given.
class StatisticsTable {
public:
    static constexpr std::size_t RowCount = 9;

    struct Row {
        engine::ui::Text* away = nullptr;
        engine::ui::Text* label = nullptr;
        engine::ui::Text* home = nullptr;
    };

    Row sides;
    std::array<Row, RowCount> rows{};

    void SetSides(const std::string& awayName, const std::string& homeName);
    // Line `index` (lines past the last are ignored).
    void SetRow(std::size_t index, const std::string& label, const std::string& away, const std::string& home);
};
