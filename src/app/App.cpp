#include "app/App.h"

#include <cstdio>
#include <iostream>

#include "app/Simulate.h"

namespace app {

int RunGame(const Options& options) {
    std::fprintf(stderr, "brennicup: the windowed game is not available in this build yet\n");
    return 1;
}

int RunSimulate(const Options& options) { return Simulate(options, std::cout, std::cerr); }

} // namespace app
