#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "../data/TempFolder.h"
#include "FrontEndWorld.h"
#include "engine/input/Gamepad.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"
#include "game/replay/ReplayPreference.h"
#include "scenes/GameSetup.h"
#include "ui/GraphicsManager.h"
#include "ui/SettingsMainMenu.h"

// The goal replays switch on the settings screen, on the shipped menus, pressed through the input
// path. It is kept in the preference store (prefs.json in the world's folder), not the settings file.
namespace frontendtest {
namespace {

constexpr const char* kSwitch = "settings/switches/replays";

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

engine::ui::Toggle& ReplaysSwitch(FrontEndWorld& world) { return *world.Graphics().SettingsMainMenu()->ToggleReplays(); }

void OpenSettings(FrontEndWorld& world) {
    world.Tap("home/settings");
    ASSERT_EQ(world.StatePath(), "SettingsMainState");
}

struct Store {
    const char* name;
    const char* prefs; // the store file before the start; null for a first run without one
    bool shown;
};

class ReplaySettingOpensTest : public ::testing::TestWithParam<Store> {
protected:
    TempFolder folder;
};

TEST_P(ReplaySettingOpensTest, TheSwitchShowsWhatTheStoreHolds) {
    if (GetParam().prefs) std::ofstream(folder.path() / "prefs.json") << GetParam().prefs;
    FrontEndWorld world(folder.path(), Menus::Shipped);
    world.StartAtHome();
    OpenSettings(world);
    EXPECT_EQ(ReplaysSwitch(world).isOn(), GetParam().shown);
    EXPECT_EQ(ReplayPreference::On(), GetParam().shown);
    EXPECT_TRUE(world.warnings().empty()) << world.warnings().front();
}

INSTANTIATE_TEST_SUITE_P(Stores, ReplaySettingOpensTest,
                         ::testing::Values(Store{"FirstRun", nullptr, true},
                                           Store{"SwitchedOff", "{\n  \"Replays\": 0\n}\n", false}),
                         [](const ::testing::TestParamInfo<Store>& info) { return std::string(info.param.name); });

TEST(ReplaySetting, ATapSwitchesReplaysOffForTheNextVisitAndTheNextStartWithoutTouchingTheSettingsFile) {
    TempFolder folder;
    {
        FrontEndWorld world(folder.path(), Menus::Shipped);
        world.StartAtHome();
        OpenSettings(world);
        world.PressKey(engine::KeyCode::Escape);
        const std::string settingsWithReplaysOn = ReadAll(world.SettingsPath());
        ASSERT_FALSE(settingsWithReplaysOn.empty());

        OpenSettings(world);
        world.Tap(kSwitch);
        EXPECT_FALSE(ReplaysSwitch(world).isOn());
        EXPECT_FALSE(ReplayPreference::On());
        // Written by the store at the end of that frame, before the screen is left.
        EXPECT_NE(ReadAll(folder.path() / "prefs.json").find("\"Replays\": 0"), std::string::npos);
        world.PressKey(engine::KeyCode::Escape);
        // The settings file's format has no room for replays: it is written the same either way.
        EXPECT_EQ(ReadAll(world.SettingsPath()), settingsWithReplaysOn);

        OpenSettings(world);
        EXPECT_FALSE(ReplaysSwitch(world).isOn());
    }
    FrontEndWorld again(folder.path(), Menus::Shipped);
    again.StartAtHome();
    OpenSettings(again);
    EXPECT_FALSE(ReplaysSwitch(again).isOn());
    EXPECT_TRUE(again.warnings().empty()) << again.warnings().front();
}

TEST(ReplaySetting, TheArrowKeysReachTheSwitchBesideSoundAndReturnOrThePadsAFlipsIt) {
    TempFolder folder;
    FrontEndWorld world(folder.path(), Menus::Shipped);
    world.StartAtHome();
    OpenSettings(world);
    engine::ui::UiSystem& ui = GameSetup::Ui();
    ui.SetFocus(world.Graphics().SettingsMainMenu()->ToggleSounds());
    world.PressKey(engine::KeyCode::RightArrow);
    ASSERT_NE(ui.Focused(), nullptr);
    EXPECT_EQ(ui.Focused()->id, kSwitch);
    world.PressKey(engine::KeyCode::Return);
    EXPECT_FALSE(ReplayPreference::On());
    world.input().HoldGamepadButton(engine::GamepadButton::A);
    world.input().ReleaseGamepadButton(engine::GamepadButton::A);
    world.Frames(2);
    EXPECT_TRUE(ReplayPreference::On());
    EXPECT_TRUE(ReplaysSwitch(world).isOn());
}

} // namespace
} // namespace frontendtest
