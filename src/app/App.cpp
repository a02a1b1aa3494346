/*
 * Forwards the play and simulate commands, giving the simulation the process's standard output and
 * error streams.
 */
#include "app/App.h"

#include <cstdio>
#include <iostream>

#include "app/GameWindow.h"
#include "app/Simulate.h"

namespace app {

int RunGame(const Options& options) { return RunGameWindow(options); }

int RunSimulate(const Options& options) { return Simulate(options, std::cout, std::cerr); }

} // namespace app
