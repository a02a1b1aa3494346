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

// The whole game by its buttons from the first screen, ending at the hub: entry, both countries, the
// hub, penalties (the advert they bring, the intro, a whole shoot-out, home), the scores screen and
// its way back to the country choice, the quick match through the front end (the advert the match's
// load brings, three-minute halves), full time, and quitting through the country choice to the hub.
// Taps on the goal stand in for the user's aim; `skip` plays the kicks undrawn.
std::vector<std::string> ShootOut() {
    std::vector<std::string> lines;
    for (int tap = 0; tap < 80; ++tap) {
        lines.push_back("tap 640 330");
        lines.push_back("skip 90");
    }
    return lines;
}

TEST(EntryHubWalk, EveryScreenFromTheEntryScreenIsReachedByItsButtonsAndTheWalkEndsAtTheHub) {
    if (!HaveDisplay()) GTEST_SKIP() << "no display: run under xvfb-run (make test-window)";
    const fs::path folder = windowtest::TempFolder("whole-game-walk");
    const std::vector<std::string> countries = {"press grid/albania", "frames 5", "press grid/angola", "frames 5"};
    const std::vector<std::pair<std::string, std::vector<std::string>>> screens = {
        {"01-entry.png", {"frames 3", "expect entry/start"}},
        {"02-home-country.png", {"press entry/start", "frames 5", "expect grid/albania"}},
        {"03-visitor-country.png", {"press grid/albania", "frames 5", "expect grid/angola"}},
        {"04-hub.png", {"press grid/angola", "frames 5", "expect hub/penalty"}},
        {"05-advert.png", {"press hub/penalty", "frames 30"}},
        {"06-penalty-intro.png", {"tap 640 360", "frames 10", "expect penaltyIntro/shootOut"}},
        {"07-shoot-out.png", {"press penaltyIntro/shootOut", "frames 60"}},
        {"08-shoot-out-result.png", ShootOut()},
        {"09-hub.png", {"key Escape", "frames 10", "expect hub/scores"}},
        {"10-scores.png", {"press hub/scores", "frames 5", "expect scores/selectTeams"}},
        {"11-home-country.png", {"press scores/selectTeams", "frames 5", "expect grid/albania"}},
        {"12-hub.png", countries},
        {"13-front-end.png", {"press hub/match2", "frames 5", "tap 640 360", "frames 5", "expect home/kickOff"}},
        {"14-advert.png",
         {"press home/kickOff", "press utility/continue", "press utility/continue",
          "press prepare/preMatch/info/matchSettings", "press prepare/preMatch/matchSettings/halfLength/first",
          "press utility/back", "press utility/continue", "frames 40"}},
        {"15-match.png", {"tap 640 360", "frames 10", "tap 640 360", "frames 600", "expect gameOn/inPlay/play/pause"}},
        {"16-full-time.png",
         {"until gameOn/halfTime/info/continue 20000", "press gameOn/halfTime/info/continue",
          "until gameOn/inPlay/matchOver/quit 40000"}},
        {"17-home-country.png", {"press gameOn/inPlay/matchOver/quit", "frames 10", "expect grid/albania"}},
        {"18-hub.png", countries},
    };
    std::vector<std::string> lines;
    for (const auto& [picture, before] : screens) {
        lines.insert(lines.end(), before.begin(), before.end());
        lines.push_back("frames 2");
        lines.push_back("capture " + (folder / picture).string());
    }
    lines.push_back("expect hub/match");
    const fs::path script = WriteScript(folder, "walk.txt", lines);
    const windowtest::GameRun run = RunGame("--script \"" + script.string() + "\"", folder);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    for (const auto& [picture, before] : screens) EXPECT_TRUE(fs::exists(folder / picture)) << picture;
    std::ifstream prefs(folder / "data" / "prefs.json");
    const std::string stored{std::istreambuf_iterator<char>(prefs), {}};
    EXPECT_NE(stored.find("\"selectedTeam1\": \"Albania\""), std::string::npos) << stored;
    EXPECT_NE(stored.find("\"selectedTeam2\": \"Angola\""), std::string::npos) << stored;
    // The match reached its 89th minute, so the record holds it.
    EXPECT_NE(stored.find("\"Mac0_2\": \"Albania"), std::string::npos) << stored;
    fs::remove_all(folder);
}

} // namespace
