#pragma once
// The game run as a separate program, the way a player starts it, for the tests that open a window.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace windowtest {

struct GameRun {
    int exitCode = -1;
    std::string errors;
};

// A folder of the test's own under the system's temporary folder.
inline std::filesystem::path TempFolder(const char* name) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("brennicup-window-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::create_directories(folder);
    return folder;
}

// Runs the game with `arguments` and its settings in `folder`/data; what it wrote to stderr is kept.
inline GameRun RunGame(const std::string& arguments, const std::filesystem::path& folder) {
    const std::filesystem::path errors = folder / "stderr.txt";
    // Under the address sanitizer the software GL driver's own memory, kept until exit, would read as
    // leaks of the game; the game's code is checked for leaks by the tests that run it in process.
    const std::string command = std::string("ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 \"") +
                                BRENNICUP_BINARY + "\" " + arguments + " --data-dir \"" +
                                (folder / "data").string() + "\" 2> \"" + errors.string() + "\"";
    const int status = std::system(command.c_str());
    GameRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(errors);
    std::stringstream text;
    text << in.rdbuf();
    run.errors = text.str();
    return run;
}

inline bool HaveDisplay() { return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr; }

} // namespace windowtest
