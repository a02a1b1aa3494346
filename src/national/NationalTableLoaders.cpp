/*
 * Parses the country and roster files into tables, stopping at the first entry that breaks a rule.
 * Both loaders refuse unknown keys, check each text before storing it and use sets to catch
 * duplicates. Countries have to be loaded first, because LoadRosterTable looks up each roster's
 * country in that table. The tables are built only after all entries have passed, so a caller
 * never gets a partial one.
 */
#include "national/NationalTableLoaders.h"

#include <set>

#include "game/data/files/JsonNode.h"
#include "national/DrawnFlags.h"

namespace datafile {
namespace {

bool IsLowerAscii(char c) { return c >= 'a' && c <= 'z'; }
bool IsIdentifierChar(char c) { return IsLowerAscii(c) || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// The flag package names its files by two-letter ISO code ("ar.png") and a few regions by an
// underscore and a word ("_scotland.png").
bool IsFlagFileName(const std::string& code) {
    // A two-character code has to be two letters, so "_a" fails here and an underscore name needs
    // at least three characters. With only lowercase letters and underscores let through, no slash
    // or dot can reach the file path that FlagImages builds.
    if (code.size() == 2) return IsLowerAscii(code[0]) && IsLowerAscii(code[1]);
    if (code.size() < 2 || code[0] != '_') return false;
    for (std::size_t i = 1; i < code.size(); ++i)
        if (!IsLowerAscii(code[i]) && code[i] != '_') return false;
    return true;
}

bool IsHandlerName(const std::string& handler) {
    // The empty test comes first because handler[0] is read next. "Chad2" passes; "2Chad" and
    // "Ivory Coast" don't.
    if (handler.empty() || (handler[0] >= '0' && handler[0] <= '9')) return false;
    for (char c : handler)
        if (!IsIdentifierChar(c)) return false;
    return true;
}

// "First Last": words separated by single blanks, at least two of them.
bool IsPlayerName(const std::string& name) {
    // With no blank at either end, a blank found further on must stand between words: "Ann Lee"
    // passes, "Ann" doesn't.
    if (name.empty() || name.front() == ' ' || name.back() == ' ') return false;
    if (name.find("  ") != std::string::npos) return false;
    return name.find(' ') != std::string::npos;
}

} // namespace

national::CountryTable LoadCountryTable(const std::filesystem::path& path, const std::string& label) {
    const nlohmann::json document = ParseDataFile(path, label);
    const JsonNode root(document, label);
    root.AllowOnly({"countries"});
    const JsonNode table = root["countries"];
    std::vector<national::Country> countries;
    std::set<std::string> names;
    std::set<std::string> handlers;
    for (const JsonNode& entry : table.Items()) {
        entry.AllowOnly({"name", "handler", "flag", "drawnFlag"});
        national::Country country;
        country.name = entry["name"].NonEmptyString();
        if (!names.insert(country.name).second)
            entry["name"].Fail("another country has the name \"" + country.name + "\"");
        country.handler = entry["handler"].NonEmptyString();
        if (!IsHandlerName(country.handler))
            entry["handler"].Fail("\"" + country.handler + "\" is not a handler name (letters and digits)");
        if (!handlers.insert(country.handler).second)
            entry["handler"].Fail("another country has the handler \"" + country.handler + "\"");
        const bool hasFile = entry.Has("flag");
        const bool isDrawn = entry.Has("drawnFlag");
        // Equal values mean both keys or neither, so one test covers the two mistakes.
        if (hasFile == isDrawn) entry.Fail("needs exactly one of \"flag\" and \"drawnFlag\"");
        if (hasFile) {
            country.flagCode = entry["flag"].NonEmptyString();
            if (!IsFlagFileName(country.flagCode))
                entry["flag"].Fail("\"" + country.flagCode + "\" is not a flag file name (\"ar\", \"_wales\")");
        } else {
            country.drawnFlag = entry["drawnFlag"].NonEmptyString();
            // Asked at load time, so a table from here never sends DrawnFlags::Draw a name that
            // Knows refuses.
            if (!national::DrawnFlags::Knows(country.drawnFlag))
                entry["drawnFlag"].Fail("the game cannot draw a flag named \"" + country.drawnFlag + "\"");
        }
        // The sets hold their own copies of the name and handler, so moving the country away
        // doesn't disturb later duplicate checks.
        countries.push_back(std::move(country));
    }
    if (countries.empty()) table.Fail("the country table is empty");
    return national::CountryTable(std::move(countries));
}

national::RosterTable LoadRosterTable(const std::filesystem::path& path, const std::string& label,
                                      const national::CountryTable& countries) {
    const nlohmann::json document = ParseDataFile(path, label);
    const JsonNode root(document, label);
    root.AllowOnly({"rosters"});
    std::vector<national::Roster> rosters;
    std::set<std::string> seen;
    for (const JsonNode& entry : root["rosters"].Items()) {
        entry.AllowOnly({"country", "players"});
        national::Roster roster;
        roster.country = entry["country"].NonEmptyString();
        if (!countries.Find(roster.country))
            entry["country"].Fail("\"" + roster.country + "\" is not in the country table");
        if (!seen.insert(roster.country).second)
            entry["country"].Fail("\"" + roster.country + "\" has another roster");
        const JsonNode players = entry["players"];
        // AllowOnly refuses extra positions, and the loop then asks for a valid name at each one
        // it needs. The name under key "3" ends up in names[3].
        players.AllowOnly({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"});
        for (int position = 0; position < national::Roster::Size; ++position) {
            const JsonNode name = players[std::to_string(position)];
            std::string text = name.NonEmptyString();
            if (!IsPlayerName(text)) name.Fail("\"" + text + "\" is not a first name, a blank and a last name");
            roster.names[static_cast<std::size_t>(position)] = std::move(text);
        }
        rosters.push_back(std::move(roster));
    }
    return national::RosterTable(std::move(rosters));
}

} // namespace datafile
