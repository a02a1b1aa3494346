/*
 * Looks up player names by country and line-up position. Both text lookups parse the position
 * first and then go through one bounds-checked access, so a miss at any stage ends in the same
 * shared empty string.
 */
#include "national/RosterTable.h"

namespace national {
namespace {
// Misses return a reference to this string, so it has to outlive the call; a local would dangle.
const std::string kNoName;
} // namespace

const Roster* RosterTable::Find(std::string_view country) const {
    for (const Roster& roster : _rosters)
        if (roster.country == country) return &roster;
    return nullptr;
}

int RosterTable::ParsePosition(std::string_view position) {
    if (position.empty() || position.size() > 2) return -1;
    // Refuses a leading zero: "07" gives -1, while "0" alone still parses.
    if (position.size() == 2 && position[0] == '0') return -1;
    int value = 0;
    for (char c : position) {
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
    }
    return value < Roster::Size ? value : -1;
}

std::size_t RosterTable::CharacterCount(std::string_view text) {
    std::size_t count = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx, so counting the other bytes counts one per
    // character.
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

const std::string& RosterTable::NameAt(std::string_view country, int position) const {
    if (position < 0 || position >= Roster::Size) return kNoName;
    const Roster* roster = Find(country);
    return roster ? roster->names[static_cast<std::size_t>(position)] : kNoName;
}

const std::string& RosterTable::LineUpName(std::string_view country, std::string_view position) const {
    return NameAt(country, ParsePosition(position));
}

const std::string& RosterTable::LabelName(std::string_view country, std::string_view position) const {
    const int index = ParsePosition(position);
    return index >= 1 ? NameAt(country, index) : kNoName;
}

} // namespace national
