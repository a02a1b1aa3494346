#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace national {

// One country the player can pick. `name` is what the selection screens store under "selectedTeam1"
// or "selectedTeam2" and the key of the flag and the roster, letter for letter ("Tunusia",
// "RepublicCongo", "Russian Federation"); `handler` is the name of its button's handler on the
// selection screens ("isreal" stores "Israel"). The flag is either a file of the flag package named
// by its ISO code ("ar", "_scotland") or, for a flag the package lacks, one the game draws.
struct Country {
    std::string name;
    std::string handler;
    std::string flagCode;  // "ar" for ar.png; empty for a drawn flag
    std::string drawnFlag; // "StGeorgesCross"; empty for a flag file
};

// The selectable countries in the order the selection screens list them.
class CountryTable {
public:
    CountryTable() = default;
    explicit CountryTable(std::vector<Country> countries) : _countries(std::move(countries)) {}

    const std::vector<Country>& All() const { return _countries; }
    std::size_t size() const { return _countries.size(); }
    // The country stored under exactly this name, or null.
    const Country* Find(std::string_view name) const;
    // The country whose button calls this handler, or null.
    const Country* FindByHandler(std::string_view handler) const;

private:
    std::vector<Country> _countries;
};

} // namespace national
