// A goal's replay in a window, as a player sees it: a spectated match played on (undrawn) until its
// first goal is shown again, a picture taken from the camera behind the scorer with the "REPLAY"
// mark, and the replay ended with Return. These tests open a window, so they need a display: run
// them under xvfb-run (make test-window).
// With BRENNICUP_PICTURES set to a folder, the picture the README shows is copied there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "GameProcess.h"
#include "engine/render/Image.h"

namespace {

namespace fs = std::filesystem;

// Share of a part of the picture (given in shares of its width and height) whose pixels pass `test`.
template <typename Test>
double ShareOf(const engine::Image& image, double left, double top, double right, double bottom, Test&& test) {
    long hits = 0, all = 0;
    for (int y = static_cast<int>(top * image.height); y < static_cast<int>(bottom * image.height); ++y)
        for (int x = static_cast<int>(left * image.width); x < static_cast<int>(right * image.width); ++x) {
            ++all;
            if (test(image.Get(x, y))) ++hits;
        }
    return all ? static_cast<double>(hits) / static_cast<double>(all) : 0.0;
}

bool Sky(const engine::Color& p) { return p.b > 0.7f && p.b > p.r + 0.1f && p.g > 0.5f; }
bool MarkInk(const engine::Color& p) { return p.r > 0.85f && p.g > 0.6f && p.b < 0.35f; }
bool MarkPlate(const engine::Color& p) { return p.r < 0.15f && p.g < 0.15f && p.b < 0.25f; }

TEST(GoalReplayWindowTest, TheFirstGoalIsShownAgainFromBehindTheScorerWithTheReplayMark) {
    if (!windowtest::HaveDisplay()) GTEST_SKIP() << "no display: run under xvfb-run (make test-window)";
    const fs::path folder = windowtest::TempFolder("replay");
    const fs::path live = folder / "live.png";
    const fs::path behind = folder / "replay-behind-scorer.png";
    const fs::path script = folder / "replay.txt";
    std::ofstream(script) << "frames 2\ncapture " << live.string() << "\n"
                          << "until replay/mark 90000\n"
                          << "until replay/camera/behindScorer 600\n"
                          << "frames 30\nexpect replay/camera/behindScorer\nexpect replay/mark\n"
                          << "capture " << behind.string() << "\n"
                          << "key Return\nframes 5\n";
    const windowtest::GameRun run =
        windowtest::RunGame("--scene GameOnScene --spectate --script \"" + script.string() + "\"", folder);
    ASSERT_EQ(run.exitCode, 0) << run.errors;

    engine::Image livePicture, replayPicture;
    std::string error;
    ASSERT_TRUE(engine::ImageFile::Read(live.string(), livePicture, error, 3)) << error;
    ASSERT_TRUE(engine::ImageFile::Read(behind.string(), replayPicture, error, 3)) << error;
    // The stand's camera looks down on the grass; the one behind the scorer looks along it, over the
    // goal at the sky.
    EXPECT_LT(ShareOf(livePicture, 0, 0, 1, 0.3, Sky), 0.02);
    EXPECT_GT(ShareOf(replayPicture, 0, 0, 1, 0.3, Sky), 0.1);
    // The mark in the top right corner: golden letters on a dark plate.
    EXPECT_GT(ShareOf(replayPicture, 0.83, 0.03, 0.97, 0.1, MarkInk), 0.05);
    EXPECT_GT(ShareOf(replayPicture, 0.83, 0.03, 0.97, 0.1, MarkPlate), 0.5);
    EXPECT_LT(ShareOf(livePicture, 0.83, 0.03, 0.97, 0.1, MarkPlate), 0.2);
    if (const char* pictures = std::getenv("BRENNICUP_PICTURES"))
        fs::copy_file(behind, fs::path(pictures) / "replay.png", fs::copy_options::overwrite_existing);
}

} // namespace
