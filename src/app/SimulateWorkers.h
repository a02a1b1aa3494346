#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/matchday/MatchDayReport.h"

namespace app {

// Plays the matches of index first, first + step, ... below `matches` (counting from 0), handing each
// report on as it ends. Throws what the set-up throws.
using MatchPlayer = std::function<void(int first, int step, const std::function<void(int, const MatchDayReport&)>& played)>;

struct WorkersOutcome {
    // One per match, in index order; empty for a match no worker brought back.
    std::vector<std::optional<MatchDayReport>> reports;
    // What went wrong, when something did: a worker's set-up error, or a worker that died.
    std::string error;
    // CPU time the workers used, in seconds.
    double cpuSeconds = 0.0;
};

// Plays `matches` matches in `jobs` worker processes (forked from this one, which must not have
// started any threads yet), worker w taking the matches w, w + jobs, ... Each worker sends its reports
// back through a pipe; they come back in index order whatever order the workers finished in.
WorkersOutcome PlayInWorkers(int matches, int jobs, const MatchPlayer& play);

} // namespace app
