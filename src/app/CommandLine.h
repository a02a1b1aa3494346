#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

enum class Command { Play, Simulate, Scores, Help, Version };

// Everything the command line can say. Parsing never exits the process; errors come back as text.
struct Options {
    Command command = Command::Play;
    std::string dataDir;          // --data-dir: where settings, preferences and caches live
    std::string tablesDir;        // --tables: the data tables to read instead of the shipped ones
    std::string scene;            // --scene NAME|INDEX
    bool spectate = false;        // --spectate: both sides computer-controlled
    bool autoplay = false;        // --autoplay: in the shoot-out the user's side shoots by itself
    std::string quality = "auto"; // --quality auto|light|full: the rendering quality
    std::string screenshotFile;   // --screenshot FILE
    int frames = 0;               // --frames N
    std::string scriptFile;       // --script FILE: play a window-test script
    std::string screen;           // --screen NAME: show one menu screen over the scene
    std::uint32_t seed = 1;       // simulate --seed N
    int matches = 1;              // simulate --matches N
    float halfLength = 5.0f;      // simulate --half-length 3|4|5; the game's own default setting
    std::string difficulty = "normal"; // simulate --difficulty easy|normal|hard
    bool json = false;            // simulate --json
    int jobs = 1;                 // simulate --jobs N: worker processes playing the matches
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
