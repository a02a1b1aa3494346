// The front end walked as a player walks it, in the game's own window: every button pressed through
// the input path (the --script driver taps the widget), a picture of every screen, and the settings
// chosen on the way there again at the next start. Needs a display: run under xvfb-run.
//
// With BRENNICUP_PICTURES set to a folder, the pictures the README shows are copied there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "GameProcess.h"
#include "engine/render/Image.h"
#include "game/data/SettingsSerializer.h"

namespace {

namespace fs = std::filesystem;
using windowtest::HaveDisplay;
using windowtest::RunGame;

struct Screen {
    const char* picture;     // file name of the capture
    std::vector<const char*> before; // script lines that lead to the screen
};

// Settings, then the way to the match. Widget ids are the layouts' paths.
const std::vector<Screen> kToTheMatch = {
    {"01-touch-to-continue.png", {"frames 3"}},
    {"02-home.png", {"tap 640 360", "frames 3", "expect home/kickOff"}},
    {"03-settings.png", {"press home/settings", "expect settings/halfLength/second", "expect settings/switches/replays"}},
    {"04-settings-changed.png", {"press settings/halfLength/second", "press settings/difficulty/third"}},
    {"05-home-again.png", {"press utility/back", "expect home/kickOff"}},
    {"06-select-teams.png", {"press home/kickOff", "expect prepare/selectTeams/user/next"}},
    {"07-select-teams-next.png", {"press prepare/selectTeams/cpu/next"}},
    {"07-select-teams-previous.png", {"press prepare/selectTeams/cpu/prev"}},
    {"08-select-kits.png", {"press utility/continue", "expect prepare/selectKits/user/next"}},
    {"09-select-kits-next.png", {"press prepare/selectKits/cpu/next"}},
    {"10-pre-match.png", {"press utility/continue", "expect prepare/preMatch/info/matchSettings"}},
    {"11-match-settings.png", {"press prepare/preMatch/info/matchSettings"}},
    {"12-pre-match-again.png", {"press utility/back", "expect prepare/preMatch/info/teamManagement"}},
    {"13-team-management.png", {"press prepare/preMatch/info/teamManagement"}},
    {"14-pre-match-last.png", {"press utility/back", "expect prepare/preMatch/info/matchSettings"}},
    {"15-touch-to-play.png", {"press utility/continue", "frames 30"}},
    {"16-match.png", {"tap 640 360", "frames 240", "expect gameOn/inPlay/play/pause"}},
};

// The next start: the settings as they were left, then home, exit and confirm.
const std::vector<Screen> kSecondStart = {
    {"21-home.png", {"frames 3", "tap 640 360", "frames 3", "expect home/settings"}},
    {"22-settings.png", {"press home/settings"}},
    {"23-home.png", {"press utility/back"}},
    {"24-exit.png", {"press home/exit"}},
};

// A whole short match through the menus: three-minute halves chosen before the match, a pause and
// resume, half time with its figures, full time, a restart into a fresh match, and quitting it.
// Waits for the game run undrawn (until), so the match takes seconds, not minutes.
const std::vector<Screen> kMatchDay = {
    {"31-paused.png",
     {"frames 3", "tap 640 360", "frames 3", "press home/kickOff", "press utility/continue", "press utility/continue",
      "press prepare/preMatch/info/matchSettings", "press prepare/preMatch/matchSettings/halfLength/first",
      "press utility/back", "press utility/continue", "frames 30", "tap 640 360", "frames 600",
      "press gameOn/inPlay/play/pause", "until gameOn/paused/info/resume 600"}},
    {"32-resumed.png", {"press gameOn/paused/info/resume", "frames 3", "expect gameOn/inPlay/play/pause"}},
    {"33-half-time.png", {"until gameOn/halfTime/info/continue 20000"}},
    {"34-second-half.png", {"press gameOn/halfTime/info/continue", "frames 60", "expect gameOn/inPlay/play/pause"}},
    {"35-full-time.png", {"until gameOn/inPlay/matchOver/restart 40000"}},
    {"36-restarted.png",
     {"press gameOn/inPlay/matchOver/restart", "frames 30", "tap 640 360", "frames 600",
      "press gameOn/inPlay/play/pause", "until gameOn/paused/info/quit 600"}},
    {"37-home.png", {"press gameOn/paused/info/quit", "until home/kickOff 60"}},
};

// The pictures the README shows, by capture.
const std::vector<std::pair<const char*, const char*>> kReadmePictures = {
    {"02-home.png", "home.png"},
    {"04-settings-changed.png", "settings.png"},
    {"06-select-teams.png", "select-teams.png"},
    {"10-pre-match.png", "pre-match.png"},
};
const std::vector<std::pair<const char*, const char*>> kMatchDayPictures = {
    {"31-paused.png", "paused.png"},
    {"33-half-time.png", "half-time.png"},
    {"35-full-time.png", "full-time.png"},
};

void CopyReadmePictures(const fs::path& folder, const std::vector<std::pair<const char*, const char*>>& pictures) {
    const char* into = std::getenv("BRENNICUP_PICTURES");
    if (!into) return;
    fs::create_directories(into);
    for (const auto& [capture, name] : pictures)
        fs::copy_file(folder / capture, fs::path(into) / name, fs::copy_options::overwrite_existing);
}

fs::path WriteScript(const fs::path& folder, const char* name, const std::vector<Screen>& screens,
                     const std::vector<const char*>& after) {
    const fs::path script = folder / name;
    std::ofstream out(script);
    for (const Screen& screen : screens) {
        for (const char* line : screen.before) out << line << "\n";
        out << "frames 2\n" << "capture " << (folder / screen.picture).string() << "\n";
    }
    for (const char* line : after) out << line << "\n";
    return script;
}

engine::Image Load(const fs::path& path) {
    engine::Image image;
    std::string error;
    EXPECT_TRUE(engine::ImageFile::Read(path.string(), image, error)) << error;
    return image;
}

// The share of pixels that differ noticeably between two pictures of one size.
double ChangedShare(const engine::Image& a, const engine::Image& b) {
    if (a.width != b.width || a.height != b.height || a.empty()) return 1.0;
    long changed = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            const std::uint8_t* p = a.At(x, y);
            const std::uint8_t* q = b.At(x, y);
            if (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 24) ++changed;
        }
    return static_cast<double>(changed) / (static_cast<double>(a.width) * a.height);
}

void ExpectEachPictureDiffersFromTheLast(const fs::path& folder, const std::vector<Screen>& screens) {
    for (std::size_t i = 1; i < screens.size(); ++i) {
        const engine::Image before = Load(folder / screens[i - 1].picture);
        const engine::Image now = Load(folder / screens[i].picture);
        EXPECT_GT(ChangedShare(before, now), 0.0005) << screens[i].picture << " looks like " << screens[i - 1].picture;
    }
}

TEST(FrontEndWalk, FromLoadingThroughSettingsAndEveryPreMatchScreenToTheMatchAndTheSettingsStay) {
    if (!HaveDisplay()) GTEST_SKIP() << "no display: run under xvfb-run (make test-window)";
    const fs::path folder = windowtest::TempFolder("front-end-walk");

    const fs::path first = WriteScript(folder, "walk.txt", kToTheMatch, {});
    const windowtest::GameRun run = RunGame("--scene FrontEnd --script \"" + first.string() + "\"", folder);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ExpectEachPictureDiffersFromTheLast(folder, kToTheMatch);

    std::ifstream file(folder / "data" / "Data" / "Settings.binary", std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    const auto saved = SettingsSerializer::DecodeSettings(bytes);
    ASSERT_TRUE(saved) << "the settings file is not a settings stream";
    EXPECT_EQ(saved->MatchSettings()->HalfLength(), 4.0f);
    EXPECT_EQ(saved->MatchSettings()->MatchDifficulty(), MatchDifficultyEnum::Hard);

    const fs::path second = WriteScript(folder, "again.txt", kSecondStart, {"press exit/dialog/confirm", "frames 30"});
    const windowtest::GameRun again = RunGame("--scene FrontEnd --script \"" + second.string() + "\"", folder);
    ASSERT_EQ(again.exitCode, 0) << again.errors;
    ExpectEachPictureDiffersFromTheLast(folder, kSecondStart);
    // Four minutes and Hard are checked again: the screen is the one left behind at the first start.
    EXPECT_LT(ChangedShare(Load(folder / "04-settings-changed.png"), Load(folder / "22-settings.png")), 0.002);
    EXPECT_GT(ChangedShare(Load(folder / "03-settings.png"), Load(folder / "22-settings.png")), 0.0005);

    CopyReadmePictures(folder, kReadmePictures);
    fs::remove_all(folder);
}

TEST(MatchDayWalk, AShortMatchIsPausedResumedSeenAtHalfTimeAndFullTimeThenRestartedAndQuit) {
    if (!HaveDisplay()) GTEST_SKIP() << "no display: run under xvfb-run (make test-window)";
    const fs::path folder = windowtest::TempFolder("match-day-walk");
    const fs::path script = WriteScript(folder, "match.txt", kMatchDay, {});
    const windowtest::GameRun run = RunGame("--scene FrontEnd --script \"" + script.string() + "\"", folder);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ExpectEachPictureDiffersFromTheLast(folder, kMatchDay);
    CopyReadmePictures(folder, kMatchDayPictures);
    fs::remove_all(folder);
}

} // namespace
