#include "app/App.h"

#include <cstdio>

namespace app {

int RunGame(const Options& options) {
    std::fprintf(stderr, "brennicup: the windowed game is not available in this build yet\n");
    return 1;
}

int RunSimulate(const Options& options) {
    std::fprintf(stderr, "brennicup: simulate is not available in this build yet\n");
    return 1;
}

} // namespace app
