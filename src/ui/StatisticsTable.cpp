/*
 * Writes each line through the two Set helpers, which skip null texts, so a layout may leave some
 * out.
 */
#include "ui/StatisticsTable.h"

namespace {

void Set(engine::ui::Text* text, const std::string& value) {
    if (text) text->text = value;
}

void Set(const StatisticsTable::Row& row, const std::string& away, const std::string& label, const std::string& home) {
    Set(row.away, away);
    Set(row.label, label);
    Set(row.home, home);
}

} // namespace

void StatisticsTable::SetSides(const std::string& awayName, const std::string& homeName) {
    // The empty label blanks the middle text of the line that names the sides.
    Set(sides, awayName, {}, homeName);
}

void StatisticsTable::SetRow(std::size_t index, const std::string& label, const std::string& away,
                             const std::string& home) {
    if (index < rows.size()) Set(rows[index], away, label, home);
}
