// The game on screen, captured: the window's picture after a number of frames, written by the game
// itself, shows the pitch, both teams in their kits, the ball and the heads-up display. These tests
// open a window, so they need a display: run them under xvfb-run (make test-window).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "GameProcess.h"
#include "engine/render/Image.h"

namespace {

namespace fs = std::filesystem;

using windowtest::GameRun;
using windowtest::HaveDisplay;
using windowtest::RunGame;
using windowtest::TempFolder;

struct Counts {
    int grass = 0, white = 0, homeBlue = 0, awayRed = 0, total = 0;
};

// Pixels by what they show, in a band of rows.
Counts Classify(const engine::Image& image, int fromRow, int toRow) {
    Counts c;
    for (int y = fromRow; y < toRow; ++y)
        for (int x = 0; x < image.width; ++x) {
            const engine::Color p = image.Get(x, y);
            ++c.total;
            if (p.g > p.r * 1.15f && p.g > p.b * 1.15f) ++c.grass;
            if (p.r > 0.85f && p.g > 0.85f && p.b > 0.85f) ++c.white;
            if (p.b > p.r + 0.15f && p.b > p.g + 0.05f && p.b > 0.3f) ++c.homeBlue;
            if (p.r > p.g + 0.3f && p.r > p.b + 0.3f) ++c.awayRed;
        }
    return c;
}

// One capture of a spectated match after ten seconds of play, looked at from several sides (each
// capture takes the game a while to render on a software display, so it is taken once).
TEST(SpectatedMatchShotTest, ShowsAStripedPitchBothTeamsInTheirKitsAndTheDisplay) {
    if (!HaveDisplay()) GTEST_SKIP() << "no display: run under xvfb-run (make test-window)";
    const fs::path folder = TempFolder("spectate");
    const fs::path shot = folder / "shot.png";
    const GameRun run = RunGame("--scene GameOnScene --spectate --screenshot \"" + shot.string() + "\" --frames 600", folder);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    engine::Image picture;
    std::string error;
    ASSERT_TRUE(engine::ImageFile::Read(shot.string(), picture, error, 3)) << error;

    // The window's size, 24-bit.
    EXPECT_EQ(picture.width, 1280);
    EXPECT_EQ(picture.height, 720);
    ASSERT_EQ(picture.channels, 3);

    // Not blank: hundreds of colours.
    int distinct = 0;
    std::vector<bool> seen(1 << 15, false);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const std::uint8_t* p = picture.At(x, y);
            const std::size_t key = static_cast<std::size_t>((p[0] >> 3) << 10 | (p[1] >> 3) << 5 | (p[2] >> 3));
            if (!seen[key]) {
                seen[key] = true;
                ++distinct;
            }
        }
    EXPECT_GT(distinct, 500);

    // Between the far boards and the radar: grass with white lines in two mown shades, and players,
    // the only things there in blue (home) or red (away).
    const Counts pitch = Classify(picture, 150, 540);
    EXPECT_GT(pitch.grass, pitch.total / 2) << "mostly grass";
    EXPECT_GT(pitch.white, 400) << "the lines";
    EXPECT_GE(pitch.homeBlue, 40) << "home players in blue";
    EXPECT_GE(pitch.awayRed, 40) << "away players in red";
    int light = 0, dark = 0;
    for (int x = 0; x < picture.width; ++x) {
        const engine::Color p = picture.Get(x, 380);
        if (p.g > p.r * 1.15f && p.g > p.b * 1.15f) (p.g > 0.52f ? light : dark)++;
    }
    EXPECT_GT(light, 100);
    EXPECT_GT(dark, 100);

    // The clock on its dark panel and the score line on its light one, top left; the radar's white
    // frame at the bottom middle.
    const engine::Color clock = picture.Get(28, 37);
    const engine::Color score = picture.Get(160, 24);
    EXPECT_LT(clock.r + clock.g + clock.b, 0.6f);
    EXPECT_GT(score.r + score.g + score.b, 2.4f);
    EXPECT_GT(Classify(picture, 560, 710).white, 150);
    fs::remove_all(folder);
}

TEST(UserMatchShotTest, ShowsTheOnScreenControlsWhereTheyListen) {
    if (!HaveDisplay()) GTEST_SKIP() << "no display: run under xvfb-run (make test-window)";
    const fs::path folder = TempFolder("user");
    const fs::path shot = folder / "shot.png";
    const GameRun run = RunGame("--scene GameOnScene --screenshot \"" + shot.string() + "\" --frames 30", folder);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    engine::Image picture;
    std::string error;
    ASSERT_TRUE(engine::ImageFile::Read(shot.string(), picture, error, 3)) << error;
    // The pass button (green) low on the right, the shot button (red) above it, the stick's pale
    // knob low on the left; the layout is the one the input components use.
    const engine::Color pass = picture.Get(1280 - 105, 720 - 110 - 30);
    EXPECT_GT(pass.g, pass.r + 0.1f);
    const engine::Color shotButton = picture.Get(1280 - 105 - 30, 720 - 250);
    EXPECT_GT(shotButton.r, shotButton.g + 0.1f);
    const engine::Color knob = picture.Get(170, 720 - 170);
    EXPECT_GT(knob.r + knob.g + knob.b, 2.0f);
    fs::remove_all(folder);
}

TEST(ScreenshotFailureTest, AnUnwritablePictureIsOneClearLineAndAFailure) {
    if (!HaveDisplay()) GTEST_SKIP() << "no display: run under xvfb-run (make test-window)";
    const fs::path folder = TempFolder("unwritable");
    const GameRun run = RunGame("--scene GameOnScene --screenshot /nonexistent-folder/shot.png --frames 2", folder);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.errors.find("brennicup: cannot write the picture to /nonexistent-folder/shot.png"), std::string::npos)
        << run.errors;
    fs::remove_all(folder);
}

TEST(SceneOptionTest, AnUnknownSceneIsOneClearLineAndExitStatusTwo) {
    const fs::path folder = TempFolder("scene");
    const GameRun run = RunGame("--scene NoSuchScene", folder);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.errors, "brennicup: there is no scene named 'NoSuchScene' (try GameOnScene)\n");
    fs::remove_all(folder);
}

} // namespace
