#pragma once
#include "app/CommandLine.h"

namespace app {

// Each returns the process exit code.
int RunGame(const Options& options);
int RunSimulate(const Options& options);

} // namespace app
