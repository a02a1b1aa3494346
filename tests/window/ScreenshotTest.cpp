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

// Pixels by what they show, in a band of rows (and, when given, of columns).
Counts Classify(const engine::Image& image, int fromRow, int toRow, int fromColumn = 0, int toColumn = -1) {
    Counts c;
    if (toColumn < 0) toColumn = image.width;
    for (int y = fromRow; y < toRow; ++y)
        for (int x = fromColumn; x < toColumn; ++x) {
            const engine::Color p = image.Get(x, y);
            ++c.total;
            if (p.g > p.r * 1.15f && p.g > p.b * 1.15f) ++c.grass;
            if (p.r > 0.85f && p.g > 0.85f && p.b > 0.85f) ++c.white;
            if (p.b > p.r + 0.15f && p.b > p.g + 0.05f && p.b > 0.3f) ++c.homeBlue;
            if (p.r > p.g + 0.3f && p.r > p.b + 0.3f) ++c.awayRed;
        }
    return c;
}

// The yellow of the tag by the user's side in the score panel, in a box of the picture.
int YellowPixels(const engine::Image& image, int fromColumn, int fromRow, int toColumn, int toRow) {
    int count = 0;
    for (int y = fromRow; y < toRow; ++y)
        for (int x = fromColumn; x < toColumn; ++x) {
            const engine::Color p = image.Get(x, y);
            if (p.r > 0.85f && p.g > 0.7f && p.b < 0.4f) ++count;
        }
    return count;
}

// Under the score panel's right (home) end, where the user's tag goes.
constexpr int kTagLeft = 150, kTagTop = 58, kTagRight = 260, kTagBottom = 84;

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

    // Below the far boards and the radar: grass with white lines in two mown shades, and players,
    // the only things there in blue (home) or red (away).
    const Counts pitch = Classify(picture, 170, 540);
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

    // The clock on its dark panel and the score line on its light one, top left; the radar's green
    // pitch beside them at the top, over the far stands, so the near touch line stays clear.
    const engine::Color clock = picture.Get(28, 37);
    const engine::Color score = picture.Get(160, 24);
    EXPECT_LT(clock.r + clock.g + clock.b, 0.6f);
    EXPECT_GT(score.r + score.g + score.b, 2.4f);
    const Counts radar = Classify(picture, 24, 150, 250, 440);
    EXPECT_GT(radar.grass, radar.total * 3 / 4) << "the radar beside the score";
    const Counts stands = Classify(picture, 24, 60, 700, 1000);
    EXPECT_LT(stands.grass, stands.total / 2) << "the far stands where there is no radar";
    // Nobody is the user's side when both are the computer's: no tag.
    EXPECT_LT(YellowPixels(picture, kTagLeft, kTagTop, kTagRight, kTagBottom), 10);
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
    // The tag under the home end of the score line: the user plays the home side.
    EXPECT_GT(YellowPixels(picture, kTagLeft, kTagTop, kTagRight, kTagBottom), 150);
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
