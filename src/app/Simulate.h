#pragma once
#include <iosfwd>

#include "app/CommandLine.h"

namespace app {

// The simulate command: plays options.matches matches computer against computer without a window and
// writes each match's report to `out` (text lines, or one JSON object per line with --json). The
// game's warnings, set-up errors and the timing figures go to `err`, so `out` is the same for the same
// seed. Match i (counting from 0) plays with seed options.seed + i on a freshly loaded match scene.
//
// Returns the exit code: 0 when every match reached full time or stopped at a set piece the teams do
// not play yet, 1 when the data or the match scene cannot make a match (one line on `err`), 3 when a
// match stalled or ran out of simulated time.
int Simulate(const Options& options, std::ostream& out, std::ostream& err);

} // namespace app
