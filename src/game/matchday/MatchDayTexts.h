#pragma once
#include <string>
#include <string_view>

// The texts the match day shows around play: the clock and the messages of half time, the end of
// normal time and full time dressed in the chosen countries.
namespace MatchDayTexts {

// "1st 12:34" in the first half, "2nd 05:07" otherwise; minutes and seconds at least two digits.
// Extra time counts its halves afresh, so it reads "1st" and "2nd" again.
std::string ClockText(int half, int minutes, int seconds);

// The two countries the match is dressed in; empty when none has been chosen.
struct ChosenCountries {
    std::string home;    // the user's side
    std::string visitor; // the computer's side
    // As the country screens stored them.
    static ChosenCountries FromPreferences();
};

// A match message (the half-time and end-of-normal-time score lines, the full-time text) with each
// team's name put in its country's place: the user's team becomes the home country and the
// computer's the visitor country, wherever either stands in the message. The message is read once
// from the left, so a country that happens to contain a team's name is not replaced again; an empty
// country or team name leaves that name as it is. The same rule serves all three messages, so half
// time and full time always name the sides alike.
std::string WithCountryNames(std::string_view message, std::string_view userTeamName, std::string_view cpuTeamName,
                             const ChosenCountries& countries);

} // namespace MatchDayTexts
