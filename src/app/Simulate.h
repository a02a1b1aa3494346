#pragma once
#include <iosfwd>

#include "app/CommandLine.h"

namespace app {

// The simulate command: plays options.matches matches computer against computer without a window and
// writes each match's report to `out` (text lines, or one JSON object per line with --json). The
// game's warnings, set-up errors and the timing figures go to `err`, so `out` is the same for the same
// seed. Match i (counting from 0) plays with seed options.seed + i on a freshly loaded match scene.
//
// After the matches comes a summary of the run (SimulationSummary). Returns the exit code: 0 when
// every match reached full time, 1 when the data or the match scene cannot make a match (one line on
// `err`), 3 when a match did not reach full time.
int Simulate(const Options& options, std::ostream& out, std::ostream& err);

} // namespace app
