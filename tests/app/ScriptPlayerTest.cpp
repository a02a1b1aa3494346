/*
 * Tests the player that drives the menus from a text script. Parse either returns a player or
 * fills an error string, and the first tests cover both outcomes without a menu. The later ones
 * run a player against the menu harness: each turn steps a frame and then calls AfterFrame, which
 * gives nothing while the script is still running and an exit code once it has ended.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ScriptPlayer.h"
#include "engine/input/InputSystem.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "support/MenuHarness.h"
#include "ui/GraphicsManager.h"
#include "ui/HomeMainMenu.h"

namespace {

using app::ScriptPlayer;

// The name becomes the suffix of the test's name, so it must be unique in the list and made of
// letters and digits. The expected text is compared whole, not searched for.
struct BadScript {
    const char* name;
    const char* text;
    const char* expected;
};

class BadScriptTest : public ::testing::TestWithParam<BadScript> {};

TEST_P(BadScriptTest, IsRefusedWithTheLineAndWhatIsWrong) {
    std::string error;
    EXPECT_FALSE(ScriptPlayer::Parse(GetParam().text, "walk.txt", error).has_value());
    EXPECT_EQ(error, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, BadScriptTest,
    ::testing::Values(
        BadScript{"UnknownVerb", "frames 2\nclick home/kickOff\n",
                  "walk.txt:2: no command 'click' (press, key, tap, frames, skip, capture, expect, until)"},
        BadScript{"UnknownKey", "# keys\nkey Esc\n",
                  "walk.txt:2: key needs one of Escape, Return, Enter, Space, Up, Down, Left, Right, Tab"},
        BadScript{"TapWithOneNumber", "tap 10\n", "walk.txt:1: tap needs two whole numbers, x and y in pixels"},
        BadScript{"NegativeTap", "tap -1 4\n", "walk.txt:1: tap needs two whole numbers, x and y in pixels"},
        BadScript{"ZeroFrames", "frames 0\n", "walk.txt:1: frames needs a whole number from 1 to 1000000"},
        BadScript{"PressWithTwoIds", "\n\npress a b\n", "walk.txt:3: press needs one widget id"},
        BadScript{"UntilWithoutFrames", "until home/kickOff\n",
                  "walk.txt:1: until needs a widget id and a whole number of frames from 1 to 1000000"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScriptPlayerTest, SkipsCommentsAndBlankLinesAndKeepsLineNumbers) {
    std::string error;
    const auto player = ScriptPlayer::Parse("# a walk\n\npress home/kickOff\n  frames 5\ncapture a.png\n", "w", error);
    ASSERT_TRUE(player.has_value()) << error;
    ASSERT_EQ(player->Commands().size(), 3u);
    EXPECT_EQ(player->Commands()[0].line, 3);
    EXPECT_EQ(player->Commands()[1].verb, ScriptPlayer::Verb::Frames);
    EXPECT_EQ(player->Commands()[2].words, (std::vector<std::string>{"a.png"}));
}

TEST(ScriptPlayerTest, APressTapsTheWidgetThroughTheInputPathAndTheScriptEndsWithNothingWrong) {
    menutest::MenuHarness harness;
    harness.Show("home");
    int kickOffs = 0;
    harness.Graphics().HomeMainMenu()->BtnKickOff()->onClick.AddListener([&] { ++kickOffs; });
    std::string error;
    // The widget is named once with its screen, "home/kickOff", and once without, "kickOff"; both
    // forms must find the same button.
    auto player = ScriptPlayer::Parse("expect home/kickOff\npress kickOff\ncapture shot.png\n", "w", error);
    ASSERT_TRUE(player.has_value()) << error;
    // The player's source joins the harness's input system, as it joins the window's.
    harness.Input().AddSource(&player->Source());
    std::vector<std::string> captured;
    const auto capture = [&](const std::string& file, std::string&) {
        captured.push_back(file);
        return true;
    };
    std::optional<int> exitCode;
    // The limit of 20 frames keeps a script that never ends from hanging the test; exitCode then
    // stays empty and the check for 0 fails.
    for (int frame = 0; frame < 20 && !exitCode; ++frame) {
        harness.Step();
        exitCode = player->AfterFrame({1280, 720}, capture);
    }
    // The player is declared after the harness and so destroyed first; its source is taken out
    // before the input system is left with a dangling pointer.
    harness.Input().RemoveSource(&player->Source());
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(kickOffs, 1);
    EXPECT_EQ(captured, (std::vector<std::string>{"shot.png"}));
}

TEST(ScriptPlayerTest, UntilWaitsUndrawnForAWidgetAndFailsWhenItNeverComes) {
    menutest::MenuHarness harness;
    std::string error;
    auto player = ScriptPlayer::Parse("until home/kickOff 50\nexpect home/kickOff\nuntil settings/back 5\n", "w", error);
    ASSERT_TRUE(player.has_value()) << error;
    const auto capture = [](const std::string&, std::string&) { return true; };
    std::optional<int> exitCode;
    int frame = 0;
    // Ten frames are well within the first wait's 50, so the script must still be running
    // afterwards.
    for (; frame < 10 && !exitCode; ++frame) {
        harness.Step();
        exitCode = player->AfterFrame({1280, 720}, capture);
        EXPECT_TRUE(player->SkipsDrawing()) << "nothing to see while it waits";
    }
    ASSERT_FALSE(exitCode.has_value());
    harness.Show("home");
    for (; frame < 40 && !exitCode; ++frame) {
        harness.Step();
        exitCode = player->AfterFrame({1280, 720}, capture);
    }
    // Home came, so the first wait ended; the settings' back button never does.
    EXPECT_EQ(exitCode, ScriptPlayer::kScriptFailed);
    // The loops allow 40 frames in all, fewer than the first wait's 50, so that wait can't be the
    // one that ran out.
    EXPECT_LT(frame, 40);
}

} // namespace
