#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace national {

// Eleven invented player names of one country, "first name, a blank, last name", by line-up position:
// 0 is the goalkeeper who heads the line-up, 1 to 10 the outfield players.
struct Roster {
    static constexpr int Size = 11;
    std::string country;
    std::array<std::string, Size> names;
};

// The national rosters of the countries that have one. Lookups never fail: a country without a
// roster, or a position text other than the exact decimal of a position, gives the empty text, and
// whoever shows names then keeps what it showed (the kit number and name, the configured line-up).
class RosterTable {
public:
    RosterTable() = default;
    explicit RosterTable(std::vector<Roster> rosters) : _rosters(std::move(rosters)) {}

    const std::vector<Roster>& All() const { return _rosters; }
    const Roster* Find(std::string_view country) const;

    // The pre-match line-up's table: positions "0" to "10".
    const std::string& LineUpName(std::string_view country, std::string_view position) const;
    // The player labels' table: positions "1" to "10" (the goalkeeper has no label name).
    const std::string& LabelName(std::string_view country, std::string_view position) const;

    // "0" to "10" as a number; -1 for any other text ("01", " 1", "+1", "11", "").
    static int ParsePosition(std::string_view position);
    // Characters of a UTF-8 text, not bytes: the screens take a roster name only when it is longer
    // than one character.
    static std::size_t CharacterCount(std::string_view text);

private:
    const std::string& NameAt(std::string_view country, int position) const;

    std::vector<Roster> _rosters;
};

} // namespace national
