/*
 * Parses the arguments and hands over to the command they name, whose exit code becomes the
 * program's own; arguments that do not parse give one line on stderr and code 2.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/CommandLine.h"
#include "common/Version.h"

int main(int argc, char** argv) {
    // Starts at 1 to leave out the program's name.
    std::vector<std::string> args(argv + 1, argv + argc);
    const app::ParseResult parsed = app::ParseCommandLine(args);
    if (!parsed.options) {
        std::fprintf(stderr, "brennicup: %s\n", parsed.error.c_str());
        return 2;
    }
    const app::Options& options = *parsed.options;
    switch (options.command) {
    case app::Command::Help:
        std::fputs(app::HelpText().c_str(), stdout);
        return 0;
    case app::Command::Version:
        std::printf("brennicup %s\n", brennicup::kVersion);
        return 0;
    case app::Command::Simulate:
        return app::RunSimulate(options);
    case app::Command::Scores:
        return app::RunScores(options);
    case app::Command::Play:
        return app::RunGame(options);
    }
    return 0;
}
