#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

enum class Command { Play, Simulate, Help, Version };

// Everything the command line can say. Parsing never exits the process; errors come back as text.
struct Options {
    Command command = Command::Play;
    std::string dataDir;          // --data-dir: where settings, preferences and caches live
    std::string tablesDir;        // --tables: the data tables to read instead of the shipped ones
    std::string scene;            // --scene NAME|INDEX
    bool spectate = false;        // --spectate: both sides computer-controlled
    std::string screenshotFile;   // --screenshot FILE
    int frames = 0;               // --frames N
    std::uint32_t seed = 1;       // simulate --seed N
    int matches = 1;              // simulate --matches N
    float halfLength = 5.0f;      // simulate --half-length 3|4|5; the game's own default setting
    std::string difficulty = "normal"; // simulate --difficulty easy|normal|hard
    bool json = false;            // simulate --json
    // simulate --user-side home|none: the home side takes the user's half of the difficulty row (the
    // computer still plays it), so the difficulties can be compared as a user meets them.
    bool homeTakesUserRow = false;
};

struct ParseResult {
    std::optional<Options> options; // empty when the command line is wrong
    std::string error;              // one line naming the problem
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string HelpText();

} // namespace app
