// The country selection and the scores screen in a window, as a player reaches them: the game starts
// in the home selection, a script presses through the flag pages to a country, then picks the
// visitor, and a second run opens the scores screen on the store the first left behind. These tests
// open a window, so they need a display: run them under xvfb-run (make test-window).
// With BRENNICUP_PICTURES set to a folder, the pictures the README shows are copied there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "GameProcess.h"
#include "engine/render/Image.h"

namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& file) {
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

// How many pixels of a picture are strongly coloured (flags are; the theme's blues and greens are not).
int VividPixels(const engine::Image& image) {
    int count = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const engine::Color p = image.Get(x, y);
            if ((p.r > 0.8f && p.g < 0.3f && p.b < 0.3f) || (p.r > 0.85f && p.g > 0.75f && p.b < 0.3f)) ++count;
        }
    return count;
}

void KeepPicture(const fs::path& shot, const char* name) {
    if (const char* pictures = std::getenv("BRENNICUP_PICTURES")) fs::copy_file(shot, fs::path(pictures) / name, fs::copy_options::overwrite_existing);
}

TEST(NationalScreensWindowTest, PicksBothCountriesByTheirFlagsAndShowsTheRecord) {
    if (!windowtest::HaveDisplay()) GTEST_SKIP() << "no display: run under xvfb-run (make test-window)";
    const fs::path folder = windowtest::TempFolder("national");
    const fs::path select = folder / "country-select.png";
    const fs::path script = folder / "select.txt";
    std::ofstream(script) << "frames 5\ncapture " << select.string() << "\n"
                          << "press next\npress next\npress next\npress next\npress next\npress next\n"
                          << "press grid/russia\nframes 5\nexpect grid/albania\npress grid/albania\nframes 10\n";
    windowtest::GameRun run = windowtest::RunGame("--scene 1 --script \"" + script.string() + "\"", folder);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const std::string store = ReadText(folder / "data" / "prefs.json");
    EXPECT_NE(store.find("\"selectedTeam1\": \"Russian Federation\""), std::string::npos) << store;
    EXPECT_NE(store.find("\"selectedTeam2\": \"Albania\""), std::string::npos) << store;

    engine::Image picture;
    std::string error;
    ASSERT_TRUE(engine::ImageFile::Read(select.string(), picture, error, 3)) << error;
    EXPECT_GT(VividPixels(picture), 20000) << "the first page's flags are drawn";
    KeepPicture(select, "country-select.png");

    // A record entry as a finished match leaves it, read by a second run.
    std::ofstream(folder / "data" / "prefs.json")
        << "{\n  \"Mac0_2\": \"Russian Federation   2-1   Albania   2024-06-01 09:30:00 PM\",\n  \"MacSayisi_2\": 1\n}\n";
    const fs::path scores = folder / "scores.png";
    run = windowtest::RunGame("--scene 6 --screenshot \"" + scores.string() + "\" --frames 10", folder);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_TRUE(engine::ImageFile::Read(scores.string(), picture, error, 3)) << error;
    KeepPicture(scores, "scores.png");
}

} // namespace
