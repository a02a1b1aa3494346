#pragma once
#include <string>

// The texts the match hands to its menus.
namespace MatchTexts {

// "{away} {awayGoals}-{homeGoals} {home}": the away side always comes first.
std::string ScoreLine(const std::string& awayName, int awayGoals, int homeGoals, const std::string& homeName);

// The full-time verdict as the user sees it. A user's win carries no text of its own (the score says
// it); a loss is "You Lost", a level score "Draw". With no user side the winner is named by side.
// When the user plays the away side that side's view wins.
std::string ResultText(bool awayIsUserControlled, bool homeIsUserControlled, int awayGoals, int homeGoals);

} // namespace MatchTexts
