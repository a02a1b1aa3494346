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

// The whole game by its buttons from the first screen: entry, both countries, the hub, the scores
// screen and back to the country choice, the hub again, the front end, a match (the advert the match's
// load brings closed by a tap) and its pause, quit home.
TEST(EntryHubWalk, EveryScreenFromTheEntryScreenIsReachedByItsButtons) {
    if (!HaveDisplay()) GTEST_SKIP() << "no display: run under xvfb-run (make test-window)";
    const fs::path folder = windowtest::TempFolder("whole-game-walk");
    const std::vector<std::pair<std::string, std::vector<std::string>>> screens = {
        {"1-entry.png", {"frames 3", "expect entry/start"}},
        {"2-home-country.png", {"press entry/start", "frames 5", "expect grid/albania"}},
        {"3-visitor-country.png", {"press grid/albania", "frames 5", "expect grid/angola"}},
        {"4-hub.png", {"press grid/angola", "frames 5", "expect hub/scores"}},
        {"5-scores.png", {"press hub/scores", "frames 5", "expect scores/selectTeams"}},
        {"6-home-country.png", {"press scores/selectTeams", "frames 5", "expect grid/albania"}},
        {"7-hub.png", {"press grid/albania", "frames 5", "press grid/angola", "frames 5", "expect hub/match2"}},
        {"8-front-end.png", {"press hub/match2", "frames 5", "tap 640 360", "frames 5", "expect home/kickOff"}},
        {"9-advert.png", {"press home/kickOff", "press utility/continue", "press utility/continue",
                          "press utility/continue", "frames 40"}},
        {"10-match.png", {"tap 640 360", "frames 10", "tap 640 360", "frames 600", "expect gameOn/inPlay/play/pause"}},
        {"11-paused.png", {"press gameOn/inPlay/play/pause", "until gameOn/paused/info/quit 600"}},
        {"12-home.png", {"press gameOn/paused/info/quit", "until home/kickOff 60"}},
    };
    std::vector<std::string> lines;
    for (const auto& [picture, before] : screens) {
        lines.insert(lines.end(), before.begin(), before.end());
        lines.push_back("frames 2");
        lines.push_back("capture " + (folder / picture).string());
    }
    const fs::path script = WriteScript(folder, "walk.txt", lines);
    const windowtest::GameRun run = RunGame("--script \"" + script.string() + "\"", folder);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    for (const auto& [picture, before] : screens) EXPECT_TRUE(fs::exists(folder / picture)) << picture;
    std::ifstream prefs(folder / "data" / "prefs.json");
    const std::string stored{std::istreambuf_iterator<char>(prefs), {}};
    EXPECT_NE(stored.find("\"selectedTeam1\": \"Albania\""), std::string::npos) << stored;
    EXPECT_NE(stored.find("\"selectedTeam2\": \"Angola\""), std::string::npos) << stored;
    fs::remove_all(folder);
}

} // namespace
