#pragma once
#include "app/CommandLine.h"

namespace app {

// Each returns the process exit code.
int RunGame(const Options& options);
int RunSimulate(const Options& options);
// Prints the scores screen's record (title, then the ten entries in slot order, one a line).
int RunScores(const Options& options);

} // namespace app
