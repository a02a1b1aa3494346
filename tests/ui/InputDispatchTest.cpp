#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Gamepad.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"
#include "support/MenuHarness.h"
#include "ui/ExitMainMenu.h"
#include "ui/GameOnMainMenu.h"
#include "ui/GraphicsManager.h"
#include "ui/HomeMainMenu.h"
#include "ui/SettingsMainMenu.h"
#include "ui/UtilityMainMenu.h"

namespace {

using engine::KeyCode;

class InputDispatchTest : public ::testing::Test {
protected:
    std::vector<std::string> WireHome() {
        HomeMainMenu& home = *harness.Graphics().HomeMainMenu();
        home.BtnKickOff()->onClick.AddListener([this] { pressed.push_back("kickOff"); });
        home.BtnSettings()->onClick.AddListener([this] { pressed.push_back("settings"); });
        home.BtnExit()->onClick.AddListener([this] { pressed.push_back("exit"); });
        return pressed;
    }

    menutest::MenuHarness harness;
    std::vector<std::string> pressed;
};

TEST_F(InputDispatchTest, ATapOnAButtonClicksItAndATapBesideItDoesNot) {
    harness.Show("home");
    WireHome();
    harness.Press("home/kickOff");
    const engine::ui::Rect kickOff = harness.Find("home/kickOff")->Rect()->ScreenRect();
    harness.Tap({kickOff.x - 5, kickOff.y - 5});
    harness.Press("settings");
    EXPECT_EQ(pressed, (std::vector<std::string>{"kickOff", "settings"}));
}

TEST_F(InputDispatchTest, PressingOnOneButtonAndLettingGoOnAnotherClicksNeither) {
    harness.Show("home");
    WireHome();
    const auto centre = [&](const char* id) {
        const engine::Vec2 c = harness.Find(id)->Rect()->ScreenRect().Centre();
        return engine::Vec2{c.x, 720 - c.y};
    };
    harness.InputSource().SetMousePosition(centre("home/kickOff"));
    harness.InputSource().HoldMouseButton(0);
    harness.Step();
    harness.InputSource().SetMousePosition(centre("home/exit"));
    harness.InputSource().ReleaseMouseButton(0);
    harness.Step(2);
    EXPECT_TRUE(pressed.empty());
}

TEST_F(InputDispatchTest, AHiddenOrDisabledButtonTakesNoTap) {
    harness.Show("home");
    WireHome();
    auto* kickOff = static_cast<engine::ui::Button*>(harness.Find("home/kickOff"));
    const engine::Vec2 at = kickOff->Rect()->ScreenRect().Centre();
    kickOff->interactable = false;
    harness.Tap(at);
    kickOff->interactable = true;
    harness.Show("settings"); // home is hidden now
    harness.Tap(at);
    EXPECT_TRUE(pressed.empty());
}

// A canvas that hides the others has the screen to itself while it is up: the menus beneath are
// neither drawn nor pressed, by tap or by keys, and come back when it goes.
TEST_F(InputDispatchTest, ACanvasThatHidesTheOthersKeepsTheMenusBeneathFromBeingDrawnOrPressed) {
    harness.Show("home");
    WireHome();
    const engine::Vec2 kickOff = harness.Find("home/kickOff")->Rect()->ScreenRect().Centre();
    harness.PressKey(KeyCode::DownArrow); // the focus shows on a button of home
    ASSERT_NE(harness.Ui().Focused(), nullptr);
    engine::GameObject* cover = engine::GameObject::Create("Cover");
    cover->AddComponent<engine::ui::Canvas>()->hidesOthers = true;
    cover->AddComponent<engine::ui::RectTransform>();
    engine::GameObject* mark = engine::GameObject::Create("Mark", &cover->transform());
    mark->AddComponent<engine::ui::RectTransform>();
    auto* text = mark->AddComponent<engine::ui::Text>();
    harness.Step();

    EXPECT_EQ(engine::ui::Layout::ShownWidgets(), (std::vector<engine::ui::Widget*>{text}));
    harness.Tap(kickOff);
    harness.PressKey(KeyCode::Return);
    harness.PressKey(KeyCode::DownArrow);
    harness.PressKey(KeyCode::Return);
    EXPECT_TRUE(pressed.empty());

    cover->SetActive(false);
    harness.Step();
    harness.Tap(kickOff);
    EXPECT_EQ(pressed, (std::vector<std::string>{"kickOff"}));
}

TEST_F(InputDispatchTest, KeysShowTheFocusThenMoveItAndReturnPressesIt) {
    harness.Show("home");
    WireHome();
    EXPECT_EQ(harness.Ui().Focused(), nullptr) << "no focus before a navigation key";
    harness.PressKey(KeyCode::DownArrow);
    ASSERT_NE(harness.Ui().Focused(), nullptr);
    EXPECT_EQ(harness.Ui().Focused()->id, "home/kickOff");
    harness.PressKey(KeyCode::DownArrow);
    EXPECT_EQ(harness.Ui().Focused()->id, "home/settings");
    harness.PressKey(KeyCode::Return);
    harness.PressKey(KeyCode::UpArrow);
    harness.PressKey(KeyCode::UpArrow); // nothing above the top button: it stays
    harness.PressKey(KeyCode::KeypadEnter);
    EXPECT_EQ(pressed, (std::vector<std::string>{"settings", "kickOff"}));
}

TEST_F(InputDispatchTest, ThePadMovesAndPressesTheFocusAndItsBButtonGoesBack) {
    harness.Show("settings");
    int backs = 0;
    harness.Graphics().UtilityMainMenu()->BtnBack()->onClick.AddListener([&] { ++backs; });
    engine::ScriptedInputSource& pad = harness.InputSource();
    const auto tapPad = [&](engine::GamepadButton button) {
        pad.HoldGamepadButton(button);
        pad.ReleaseGamepadButton(button);
        harness.Step(2);
    };
    tapPad(engine::GamepadButton::DPadDown);
    ASSERT_NE(harness.Ui().Focused(), nullptr);
    tapPad(engine::GamepadButton::B);
    EXPECT_EQ(backs, 1);
    harness.PressKey(KeyCode::Escape);
    EXPECT_EQ(backs, 2);
}

TEST_F(InputDispatchTest, BackDoesNothingWhileTheMatchIsPlayedAndNavigationFindsNothingToFocus) {
    harness.Show("inPlay");
    int pauses = 0;
    GameOnMainMenu& gameOn = *harness.Graphics().GameOnMainMenu();
    gameOn.MatchInPlayMainMenu()->MatchPlayMenu()->BtnPauseMatch()->onClick.AddListener([&] { ++pauses; });
    for (KeyCode key : {KeyCode::DownArrow, KeyCode::RightArrow, KeyCode::Return, KeyCode::Escape}) harness.PressKey(key);
    EXPECT_EQ(harness.Ui().Focused(), nullptr);
    EXPECT_EQ(pauses, 0);
    // The pause button still answers a tap.
    harness.Press("gameOn/inPlay/play/pause");
    EXPECT_EQ(pauses, 1);
}

TEST_F(InputDispatchTest, ATapOnARadioToggleSwitchesTheRowAndATapOnTheOneOnKeepsIt) {
    harness.Show("settings");
    SettingsMainMenu& settings = *harness.Graphics().SettingsMainMenu();
    std::vector<std::string> changes;
    settings.btnHalfLengthFourMins->onValueChanged.AddListener([&](bool on) { changes.push_back(on ? "4 on" : "4 off"); });
    settings.btnHalfLengthFiveMins->onValueChanged.AddListener([&](bool on) { changes.push_back(on ? "5 on" : "5 off"); });
    harness.Press("settings/halfLength/second");
    harness.Press("settings/halfLength/second");
    EXPECT_EQ(changes, (std::vector<std::string>{"5 off", "4 on"}));
    EXPECT_TRUE(settings.btnHalfLengthFourMins->isOn());
    // A free toggle flips each time.
    const bool radar = settings.ToggleRadar()->isOn();
    harness.Press("settings/switches/radar");
    EXPECT_NE(settings.ToggleRadar()->isOn(), radar);
}

TEST_F(InputDispatchTest, DraggingAlongASliderSetsItsValueAndArrowKeysStepIt) {
    harness.Show("settings");
    engine::ui::Slider& music = *harness.Graphics().SettingsMainMenu()->SliderMusicVolume();
    const engine::ui::Rect r = music.Rect()->ScreenRect();
    engine::ScriptedInputSource& input = harness.InputSource();
    input.SetMousePosition({r.x + r.width * 0.25f, 720 - r.Centre().y});
    input.HoldMouseButton(0);
    harness.Step();
    EXPECT_NEAR(music.value(), 0.25f, 0.01f);
    input.SetMousePosition({r.Right() + 200, 720 - r.Centre().y}); // past the end: clamped
    harness.Step();
    EXPECT_FLOAT_EQ(music.value(), 1.0f);
    input.ReleaseMouseButton(0);
    harness.Step();

    harness.Ui().SetFocus(&music);
    harness.PressKey(KeyCode::LeftArrow);
    EXPECT_NEAR(music.value(), 0.9f, 1e-4);
}

} // namespace
