// The shoot-out on screen, captured by the game itself: before the first kick, the keeper in the
// middle of a dive, and the result with its buttons (the user's side shooting by itself). These
// tests open a window, so they need a display: run them under xvfb-run (make test-window).
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>

#include "GameProcess.h"
#include "engine/render/Image.h"

namespace {

namespace fs = std::filesystem;
using namespace windowtest;

engine::Image Capture(const char* name, const std::string& options) {
    const fs::path folder = TempFolder(name);
    const fs::path shot = folder / "shot.png";
    const GameRun run = RunGame("--scene Demo " + options + " --screenshot \"" + shot.string() + "\"", folder);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    engine::Image picture;
    std::string error;
    EXPECT_TRUE(engine::ImageFile::Read(shot.string(), picture, error, 3)) << error;
    return picture;
}

// The bounds of the pixels of the keeper's bright green kit, looked for around the goal (the grass
// and the crowd's green shirts are darker).
struct Box {
    int left = INT_MAX, right = -1, top = INT_MAX, bottom = -1, count = 0;
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
};

Box KeeperKit(const engine::Image& image) {
    Box box;
    for (int y = 240; y < std::min(image.height, 480); ++y)
        for (int x = 360; x < std::min(image.width, 920); ++x) {
            const engine::Color p = image.Get(x, y);
            if (p.g > 0.7f && p.r < 0.55f && p.b < 0.45f && p.g > p.r * 1.6f) {
                box.left = std::min(box.left, x), box.right = std::max(box.right, x);
                box.top = std::min(box.top, y), box.bottom = std::max(box.bottom, y);
                ++box.count;
            }
        }
    return box;
}

// The share of a rectangle's pixels that are near white.
float WhiteShare(const engine::Image& image, int x0, int y0, int x1, int y1) {
    int white = 0, total = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const engine::Color p = image.Get(x, y);
            ++total;
            if (p.r > 0.85f && p.g > 0.85f && p.b > 0.85f) ++white;
        }
    return total ? static_cast<float>(white) / static_cast<float>(total) : 0.0f;
}

} // namespace

TEST(PenaltyShotTest, BeforeTheFirstKickTheKeeperStandsInGoalAndTheRedKickerWaits) {
    if (!HaveDisplay()) GTEST_SKIP() << "no display: run under xvfb-run (make test-window)";
    const engine::Image picture = Capture("penalty-start", "--frames 120");
    ASSERT_EQ(picture.width, 1280);
    const Box keeper = KeeperKit(picture);
    ASSERT_GT(keeper.count, 100);
    // Upright, in the middle of the goal.
    EXPECT_GT(keeper.height(), keeper.width()) << keeper.left << "," << keeper.top << " " << keeper.width() << "x" << keeper.height();
    EXPECT_NEAR((keeper.left + keeper.right) / 2, 640, 80);
    int red = 0;
    for (int y = 360; y < 720; ++y)
        for (int x = 300; x < 700; ++x) {
            const engine::Color p = picture.Get(x, y);
            red += p.r > 0.5f && p.g < 0.2f && p.b < 0.2f;
        }
    EXPECT_GT(red, 2000) << "the computer's kicker wears red";
    // No result yet: the middle of the screen shows the goal, not the buttons.
    EXPECT_LT(WhiteShare(picture, 450, 415, 830, 470), 0.3f);
}

TEST(PenaltyShotTest, TheKeeperDivesAtTheComputersFirstShot) {
    if (!HaveDisplay()) GTEST_SKIP() << "no display: run under xvfb-run (make test-window)";
    const engine::Image picture = Capture("penalty-dive", "--frames 285");
    const Box keeper = KeeperKit(picture);
    ASSERT_GT(keeper.count, 100);
    // Stretched out sideways in the air.
    EXPECT_GT(keeper.width(), keeper.height()) << keeper.left << "," << keeper.top << " " << keeper.width() << "x" << keeper.height();
}

TEST(PenaltyShotTest, AfterTenKicksTheResultShowsWithTheHomeAndShareButtons) {
    if (!HaveDisplay()) GTEST_SKIP() << "no display: run under xvfb-run (make test-window)";
    const engine::Image picture = Capture("penalty-result", "--autoplay --frames 4660");
    // The two buttons under the result panel.
    EXPECT_GT(WhiteShare(picture, 450, 415, 610, 470), 0.6f);
    EXPECT_GT(WhiteShare(picture, 670, 415, 830, 470), 0.6f);
}
