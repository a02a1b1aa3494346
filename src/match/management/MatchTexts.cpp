/*
 * Builds the score line and the full-time verdict purely from the values passed in.
 */
#include "match/management/MatchTexts.h"

namespace MatchTexts {

std::string ScoreLine(const std::string& awayName, int awayGoals, int homeGoals, const std::string& homeName) {
    return awayName + " " + std::to_string(awayGoals) + "-" + std::to_string(homeGoals) + " " + homeName;
}

std::string ResultText(bool awayIsUserControlled, bool homeIsUserControlled, int awayGoals, int homeGoals) {
    if (awayGoals == homeGoals) return "Draw";
    // Level scores have already returned, so a user side that is not ahead has lost: away 2, home
    // 1 with a home user gives "You Lost".
    if (awayIsUserControlled) return awayGoals > homeGoals ? "" : "You Lost";
    if (homeIsUserControlled) return homeGoals > awayGoals ? "" : "You Lost";
    return awayGoals > homeGoals ? "Away Team Won" : "Home Team Won";
}

} // namespace MatchTexts
