// The menus in a window, driven by a script through the same input path a player's taps take: the
// game opens one screen (--screen), plays the script (--script) and writes captures. These tests open
// a window, so they need a display: run them under xvfb-run (make test-window).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace {

namespace fs = std::filesystem;

// Each test hands Play a screen name and script text; Play runs the game as a child process and
// blocks until it ends, so captures and stderr can be read straight afterwards. SetUp gives each
// test a folder that holds the script, the stderr text, the game's data and the pictures, and
// TearDown deletes it. Refusals are judged by exit code and stderr text, drawing by comparing the
// pixels of captures that Read loads.
struct GameRun {
    int exitCode = -1;
    std::string errors;
};

bool HaveDisplay() { return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr; }

class MenuScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!HaveDisplay()) GTEST_SKIP() << "no display: run under xvfb-run (make test-window)";
        // The process id and the test's name keep test programs running side by side out of each
        // other's folders.
        folder = fs::temp_directory_path() /
                 ("brennicup-menus-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder);
    }
    void TearDown() override {
        std::error_code ignored;
        // TearDown runs even after a skip, when the folder was never set. The error code overload
        // doesn't throw, so a failed deletion can't fail a test.
        if (!folder.empty()) fs::remove_all(folder, ignored);
    }

    GameRun Play(const std::string& screen, const std::string& script) {
        const fs::path scriptFile = folder / "script.txt";
        // The unnamed stream closes at the end of this statement, so the script is fully on disk
        // before the game starts.
        std::ofstream(scriptFile) << script;
        const fs::path errors = folder / "stderr.txt";
        // Options already in the environment are kept in front: "verbosity=1" becomes
        // "verbosity=1:detect_leaks=0", and an unset variable gives just "detect_leaks=0". The
        // screen name goes to the shell unquoted, so it must be a single plain word.
        const std::string command = std::string("ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 \"") +
                                    BRENNICUP_BINARY + "\" --screen " + screen + " --script \"" +
                                    scriptFile.string() + "\" --data-dir \"" + (folder / "data").string() +
                                    "\" 2> \"" + errors.string() + "\"";
        const int status = std::system(command.c_str());
        GameRun run;
        // The status packs more than the exit code, so it has to be unpacked: an exit with 3
        // arrives as 768. Anything but a normal exit gives -1, which matches no code the tests
        // expect.
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::stringstream text;
        text << std::ifstream(errors).rdbuf();
        run.errors = text.str();
        return run;
    }

    // A failed read is recorded without stopping the test, since ASSERT macros can't be used in a
    // function that returns a value; callers check for an empty picture themselves.
    engine::Image Read(const std::string& name) {
        engine::Image image;
        std::string error;
        EXPECT_TRUE(engine::ImageFile::Read((folder / name).string(), image, error, 3)) << error;
        return image;
    }

    fs::path folder;
};

TEST_F(MenuScriptTest, APressedToggleChangesWhatTheSettingsScreenShows) {
    const GameRun run = Play("settings", "# the five-minute half is on to begin with\n"
                                         "expect settings/halfLength/third\n"
                                         "capture " + (folder / "before.png").string() + "\n"
                                         "press halfLength/second\n"
                                         "frames 2\n"
                                         "capture " + (folder / "after.png").string() + "\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const engine::Image before = Read("before.png"), after = Read("after.png");
    ASSERT_FALSE(before.empty());
    ASSERT_EQ(before.width, after.width);
    ASSERT_EQ(before.height, after.height);
    EXPECT_NE(before.pixels, after.pixels) << "the press left the screen as it was";
    // The backdrop and the card are drawn: the picture is not one colour.
    const engine::Color corner = before.Get(2, before.height - 3), middle = before.Get(before.width / 2, before.height / 2);
    EXPECT_FALSE(corner == middle);
}

TEST_F(MenuScriptTest, AWidgetThatIsNotShownEndsTheScriptWithOneClearLine) {
    const GameRun run = Play("home", "expect home/kickOff\npress settings/halfLength/second\n");
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_NE(run.errors.find("script.txt:2: no widget 'settings/halfLength/second' is shown"), std::string::npos)
        << run.errors;
}

TEST_F(MenuScriptTest, AScriptWithAnUnknownCommandIsRefusedBeforeItStarts) {
    const GameRun run = Play("home", "frames 2\nclick home/kickOff\n");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.errors.find("script.txt:2: no command 'click'"), std::string::npos) << run.errors;
}

TEST_F(MenuScriptTest, EachScreenOfTheGalleryDrawsAPictureOfItsOwn) {
    const char* screens[] = {"home", "settings", "selectTeams", "matchInfo", "teamManagement", "exit"};
    std::vector<engine::Image> pictures;
    for (const char* screen : screens) {
        const std::string file = std::string(screen) + ".png";
        // Every round overwrites the script and stderr files and shares one data folder; only the
        // pictures have names of their own.
        const GameRun run = Play(screen, "frames 2\ncapture " + (folder / file).string() + "\n");
        ASSERT_EQ(run.exitCode, 0) << screen << ": " << run.errors;
        pictures.push_back(Read(file));
        ASSERT_FALSE(pictures.back().empty()) << screen;
    }
    // Starting j after i compares each pair once, 15 pairs for the six screens.
    for (std::size_t i = 0; i < pictures.size(); ++i)
        for (std::size_t j = i + 1; j < pictures.size(); ++j)
            EXPECT_NE(pictures[i].pixels, pictures[j].pixels) << screens[i] << " looks like " << screens[j];
}

TEST_F(MenuScriptTest, AnUnknownScreenIsRefusedNamingTheOnesThereAre) {
    const GameRun run = Play("hoem", "frames 1\n");
    EXPECT_EQ(run.exitCode, 2);
    // Only the start of the list is matched, so names added after these don't break the test.
    EXPECT_NE(run.errors.find("there is no screen named 'hoem' (try init home settings"), std::string::npos)
        << run.errors;
}

} // namespace
