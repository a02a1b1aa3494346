// The entry screen, the hub and the penalty intro in the game's own window, buttons
// pressed through the input path. Needs a display: run under xvfb-run.
//
// With BRENNICUP_PICTURES set to a folder, the pictures the README shows are copied there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "GameProcess.h"

namespace {

namespace fs = std::filesystem;
using windowtest::HaveDisplay;
using windowtest::RunGame;

fs::path WriteScript(const fs::path& folder, const char* name, const std::vector<std::string>& lines) {
    const fs::path script = folder / name;
    std::ofstream out(script);
    for (const std::string& line : lines) out << line << "\n";
    return script;
}

TEST(EntryHubWalk, NoOptionsOpenTheEntryScreenAndTheHubLeadsToThePenaltyIntroAndOnToTheFrontEnd) {
    if (!HaveDisplay()) GTEST_SKIP() << "no display: run under xvfb-run (make test-window)";
    const fs::path folder = windowtest::TempFolder("entry-hub-walk");

    const fs::path entry = WriteScript(folder, "entry.txt",
                                       {"frames 3", "expect entry/start", "capture " + (folder / "entry.png").string()});
    const windowtest::GameRun first = RunGame("--script \"" + entry.string() + "\"", folder);
    ASSERT_EQ(first.exitCode, 0) << first.errors;
    EXPECT_TRUE(fs::exists(folder / "entry.png"));

    const fs::path hub = WriteScript(folder, "hub.txt",
                                     {"frames 3", "expect hub/penalty", "capture " + (folder / "hub.png").string(),
                                      "press hub/penalty", "frames 2", "expect penaltyIntro/shootOut",
                                      "capture " + (folder / "penalty-intro.png").string(), "press penaltyIntro/acDemo",
                                      "frames 3", "tap 640 360", "frames 3", "expect home/kickOff"});
    const windowtest::GameRun second = RunGame("--scene Hub --script \"" + hub.string() + "\"", folder);
    ASSERT_EQ(second.exitCode, 0) << second.errors;
    for (const char* picture : {"hub.png", "penalty-intro.png"}) EXPECT_TRUE(fs::exists(folder / picture)) << picture;

    // Reached by the intro's button, the shoot-out is drawn as when the game starts in it.
    const fs::path shootOut = WriteScript(folder, "shoot-out.txt",
                                          {"frames 3", "press penaltyIntro/shootOut", "frames 30",
                                           "capture " + (folder / "penalty-from-intro.png").string()});
    const windowtest::GameRun third = RunGame("--scene PenaltyIntro --script \"" + shootOut.string() + "\"", folder);
    ASSERT_EQ(third.exitCode, 0) << third.errors;

    if (const char* pictures = std::getenv("BRENNICUP_PICTURES")) {
        fs::create_directories(pictures);
        for (const char* picture : {"entry.png", "hub.png", "penalty-intro.png"})
            fs::copy_file(folder / picture, fs::path(pictures) / picture, fs::copy_options::overwrite_existing);
    }
    fs::remove_all(folder);
}

} // namespace
