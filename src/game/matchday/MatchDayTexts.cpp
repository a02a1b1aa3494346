/*
 * Formats the clock line and puts the chosen countries in place of the team names in match
 * messages, the countries coming from the stored preferences by way of ChosenCountries.
 */
#include "game/matchday/MatchDayTexts.h"

#include <cstdio>

#include "engine/prefs/PlayerPrefs.h"
#include "national/NationalKeys.h"

namespace MatchDayTexts {

std::string ClockText(int half, int minutes, int seconds) {
    char text[48];
    std::snprintf(text, sizeof text, "%s %02d:%02d", half == 1 ? "1st" : "2nd", minutes, seconds);
    return text;
}

ChosenCountries ChosenCountries::FromPreferences() {
    return {engine::PlayerPrefs::GetString(NationalKeys::SelectedTeam1),
            engine::PlayerPrefs::GetString(NationalKeys::SelectedTeam2)};
}

std::string WithCountryNames(std::string_view message, std::string_view userTeamName, std::string_view cpuTeamName,
                             const ChosenCountries& countries) {
    struct Swap {
        std::string_view name;
        std::string_view country;
    };
    // These views only borrow the arguments' characters, which outlive the call.
    Swap swaps[2] = {{userTeamName, countries.home}, {cpuTeamName, countries.visitor}};
    // Where one name holds the other ("Team1" in "Team10"), the longer one is tried first.
    if (swaps[1].name.size() > swaps[0].name.size()) std::swap(swaps[0], swaps[1]);

    std::string text;
    text.reserve(message.size());
    std::size_t at = 0;
    while (at < message.size()) {
        bool replaced = false;
        for (const Swap& swap : swaps) {
            // An empty name would match everywhere and move nothing on, so the loop would never
            // end.
            if (swap.name.empty() || swap.country.empty()) continue;
            // Near the end compare sees only the characters left, so a name cut short there does
            // not match.
            if (message.compare(at, swap.name.size(), swap.name) != 0) continue;
            text += swap.country;
            at += swap.name.size();
            replaced = true;
            break;
        }
        if (!replaced) text += message[at++];
    }
    return text;
}

} // namespace MatchDayTexts
