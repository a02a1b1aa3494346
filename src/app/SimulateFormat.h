#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "game/matchday/MatchDayReport.h"

namespace app {

// A match report as the simulate command prints it: a heading, one line per event with the match
// clock, and a closing result line. `number` counts from 1.
std::string MatchReportText(const MatchDayReport& report, int number, int count);

// The same report as one JSON object (the --json form).
nlohmann::json MatchReportJson(const MatchDayReport& report, int number);

// "easy", "normal", "hard": the names the command line uses.
const char* DifficultyOptionName(MatchDifficultyEnum difficulty);

} // namespace app
