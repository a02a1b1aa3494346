/*
 * Drives the real menus through a scripted mouse, keyboard and gamepad and checks which controls
 * react. A test shows a screen, attaches listeners that record clicks or changes, feeds input and
 * steps frames, then compares the record. Taps are given in the coordinates of the widgets' screen
 * rectangles, while raw mouse positions are measured from the bottom of the screen and have to be
 * flipped. Input takes effect as frames are stepped, so the order of input and steps matters
 * throughout.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Gamepad.h"
#include "engine/input/KeyCode.h"
#include "engine/platform/Screen.h"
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

// Notes the screen rectangle its object has when it first runs, the frame it was built.
class FirstRectProbe : public engine::Component {
public:
    // Negative sizes cannot come from a layout, so these values remain only if Start has not run.
    engine::ui::Rect seen{-1, -1, -1, -1};
    void Start() override { seen = gameObject().GetComponent<engine::ui::RectTransform>()->ScreenRect(); }
};

class InputDispatchTest : public ::testing::Test {
protected:
    // The clicks are recorded in order in the shared pressed list. Listeners add up, so a second
    // call in one test would record each click twice.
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
    // Five points left of and above the button's corner, so just outside its rectangle. If this
    // tap counted, kickOff would appear twice in the record.
    harness.Tap({kickOff.x - 5, kickOff.y - 5});
    harness.Press("settings");
    EXPECT_EQ(pressed, (std::vector<std::string>{"kickOff", "settings"}));
}

TEST_F(InputDispatchTest, PressingOnOneButtonAndLettingGoOnAnotherClicksNeither) {
    harness.Show("home");
    WireHome();
    const auto centre = [&](const char* id) {
        const engine::Vec2 c = harness.Find(id)->Rect()->ScreenRect().Centre();
        // Screen rectangles measure y from the top and the mouse from the bottom of the 720-point
        // screen, so a centre at y 200 becomes 520.
        return engine::Vec2{c.x, 720 - c.y};
    };
    harness.InputSource().SetMousePosition(centre("home/kickOff"));
    harness.InputSource().HoldMouseButton(0);
    // This step lets the press land on the first button before the pointer moves; without it the
    // press and the release would both be seen over the second.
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
    // Remembered while home is laid out, so the later tap can aim at the same spot after home has
    // been hidden.
    const engine::Vec2 at = kickOff->Rect()->ScreenRect().Centre();
    kickOff->interactable = false;
    harness.Tap(at);
    // Enabled again so that only being hidden can stop the second tap.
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
    // The cover gets one widget of its own, so the list of shown widgets can be compared exactly:
    // the text and nothing from home.
    engine::GameObject* mark = engine::GameObject::Create("Mark", &cover->transform());
    mark->AddComponent<engine::ui::RectTransform>();
    auto* text = mark->AddComponent<engine::ui::Text>();
    harness.Step();

    EXPECT_EQ(engine::ui::Layout::ShownWidgets(), (std::vector<engine::ui::Widget*>{text}));
    harness.Tap(kickOff);
    // The first Return tries the focus left from before the cover; the arrow and second Return try
    // whatever focus navigation might still find.
    harness.PressKey(KeyCode::Return);
    harness.PressKey(KeyCode::DownArrow);
    harness.PressKey(KeyCode::Return);
    EXPECT_TRUE(pressed.empty());

    cover->SetActive(false);
    harness.Step();
    harness.Tap(kickOff);
    // Exactly one entry: the menu works again, and none of the input given under the cover was
    // saved up and delivered late.
    EXPECT_EQ(pressed, (std::vector<std::string>{"kickOff"}));
}

TEST_F(InputDispatchTest, KeysShowTheFocusThenMoveItAndReturnPressesIt) {
    harness.Show("home");
    WireHome();
    EXPECT_EQ(harness.Ui().Focused(), nullptr) << "no focus before a navigation key";
    // The first arrow only brings the focus up, on the top button; it takes the second to move it
    // on to settings.
    harness.PressKey(KeyCode::DownArrow);
    ASSERT_NE(harness.Ui().Focused(), nullptr);
    EXPECT_EQ(harness.Ui().Focused()->id, "home/kickOff");
    harness.PressKey(KeyCode::DownArrow);
    EXPECT_EQ(harness.Ui().Focused()->id, "home/settings");
    harness.PressKey(KeyCode::Return);
    // Return has just pressed settings. This arrow goes back up to kickOff, and the keypad's Enter
    // then presses that one just as Return would.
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
    // The press and release are both scripted before a frame is stepped, then two steps let them
    // be handled.
    const auto tapPad = [&](engine::GamepadButton button) {
        pad.HoldGamepadButton(button);
        pad.ReleaseGamepadButton(button);
        harness.Step(2);
    };
    tapPad(engine::GamepadButton::DPadDown);
    ASSERT_NE(harness.Ui().Focused(), nullptr);
    tapPad(engine::GamepadButton::B);
    EXPECT_EQ(backs, 1);
    // Escape raises the same back click as the pad's B button, so the count goes from 1 to 2.
    harness.PressKey(KeyCode::Escape);
    EXPECT_EQ(backs, 2);
}

TEST_F(InputDispatchTest, BackDoesNothingWhileTheMatchIsPlayedAndNavigationFindsNothingToFocus) {
    harness.Show("inPlay");
    int pauses = 0;
    GameOnMainMenu& gameOn = *harness.Graphics().GameOnMainMenu();
    gameOn.MatchInPlayMainMenu()->MatchPlayMenu()->BtnPauseMatch()->onClick.AddListener([&] { ++pauses; });
    // These keys cover moving the focus, submitting and going back; none may find a target while
    // the match is in play.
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
    // Five minutes is on at the start. The first tap reports the old choice going off before the
    // new one comes on, and the second tap, on the toggle already on, reports nothing.
    EXPECT_EQ(changes, (std::vector<std::string>{"5 off", "4 on"}));
    EXPECT_TRUE(settings.btnHalfLengthFourMins->isOn());
    // A free toggle flips each time.
    const bool radar = settings.ToggleRadar()->isOn();
    harness.Press("settings/switches/radar");
    // Compared with the value read just before the tap, so the test holds whichever way the radar
    // is set to begin with.
    EXPECT_NE(settings.ToggleRadar()->isOn(), radar);
}

TEST_F(InputDispatchTest, DraggingAlongASliderSetsItsValueAndArrowKeysStepIt) {
    harness.Show("settings");
    engine::ui::Slider& music = *harness.Graphics().SettingsMainMenu()->SliderMusicVolume();
    const engine::ui::Rect r = music.Rect()->ScreenRect();
    engine::ScriptedInputSource& input = harness.InputSource();
    // A quarter of the way along: on a slider 400 wide starting at x 100 this is x 200, and the
    // value should be 0.25.
    input.SetMousePosition({r.x + r.width * 0.25f, 720 - r.Centre().y});
    input.HoldMouseButton(0);
    harness.Step();
    EXPECT_NEAR(music.value(), 0.25f, 0.01f);
    input.SetMousePosition({r.Right() + 200, 720 - r.Centre().y}); // past the end: clamped
    // The button is still held, so the slider goes on following the pointer although it has left
    // the slider's rectangle.
    harness.Step();
    EXPECT_FLOAT_EQ(music.value(), 1.0f);
    // Let go before the keys are tried, or the drag would still be in charge of the value.
    input.ReleaseMouseButton(0);
    harness.Step();

    // The focus is set directly, so the test does not depend on how many arrow presses lead to the
    // slider.
    harness.Ui().SetFocus(&music);
    harness.PressKey(KeyCode::LeftArrow);
    // The drag left the value at 1, and one arrow press takes off a tenth.
    EXPECT_NEAR(music.value(), 0.9f, 1e-4);
}

TEST_F(InputDispatchTest, WhatAPressBuildsIsLaidOutBeforeItFirstRunsWhetherTappedOrSubmitted) {
    // A strip across the top of the screen, 100 points high, built by a button's click.
    auto* canvas = engine::GameObject::Create("ProbeCanvas");
    canvas->AddComponent<engine::ui::Canvas>()->overlay = true; // above the menus, so the tap reaches it
    auto* buttonObject = engine::GameObject::Create("Build", &canvas->transform());
    auto* buttonRect = buttonObject->AddComponent<engine::ui::RectTransform>();
    // Both anchors are at the centre, so the offsets alone give the size: 200 by 80, or x 540 to
    // 740 and y 320 to 400 on a 1280 by 720 screen.
    buttonRect->anchorMin = buttonRect->anchorMax = {0.5f, 0.5f};
    buttonRect->offsetMin = {-100, -40};
    buttonRect->offsetMax = {100, 40};
    auto* button = buttonObject->AddComponent<engine::ui::Button>();
    button->focusable = true;
    std::vector<FirstRectProbe*> probes;
    button->onClick.AddListener([&] {
        auto* strip = engine::GameObject::Create("Strip", &canvas->transform());
        auto* rect = strip->AddComponent<engine::ui::RectTransform>();
        // The anchors span the full width along the top edge, and the offset of 100 below gives
        // the height, so the expected rectangle is 0, 0, 1280, 100.
        rect->anchorMin = {0, 0};
        rect->anchorMax = {1, 0};
        rect->offsetMax = {0, 100};
        probes.push_back(strip->AddComponent<FirstRectProbe>());
    });
    // The new button needs a frame to be laid out before its rectangle can be used as a target.
    harness.Step();

    harness.Tap(buttonRect->ScreenRect().Centre());
    harness.Ui().SetFocus(button);
    harness.PressKey(KeyCode::Return);
    // One probe from the tap and one from Return. The count is asserted first because the loop
    // below would pass on an empty list.
    ASSERT_EQ(probes.size(), 2u);
    for (const FirstRectProbe* probe : probes) {
        // The rectangle noted in Start is tested, not the current one, which a later layout would
        // have put right in either case.
        EXPECT_FLOAT_EQ(probe->seen.x, 0.0f);
        EXPECT_FLOAT_EQ(probe->seen.y, 0.0f);
        EXPECT_FLOAT_EQ(probe->seen.width, 1280.0f);
        EXPECT_FLOAT_EQ(probe->seen.height, 100.0f);
    }
}

TEST(InputDispatchScreenTest, WhenTheWindowChangesSizeTheMenusAreLaidOutAndTappedForTheNewOne) {
    engine::ui::Rect portraitKickOff;
    {
        // A harness built in portrait from the start gives the reference rectangle. Its block ends
        // before the next harness is made, so the two never run side by side.
        menutest::MenuHarness portrait(720, 1280);
        portrait.Show("home");
        portraitKickOff = portrait.Find("home/kickOff")->Rect()->ScreenRect();
    }
    menutest::MenuHarness harness(1280, 720);
    harness.Show("home");
    int kickOffs = 0;
    harness.Graphics().HomeMainMenu()->BtnKickOff()->onClick.AddListener([&] { ++kickOffs; });
    engine::Screen::SetSize(720, 1280); // as the window does when it is turned
    harness.Step();
    const engine::ui::Rect kickOff = harness.Find("home/kickOff")->Rect()->ScreenRect();
    EXPECT_FLOAT_EQ(kickOff.x, portraitKickOff.x);
    EXPECT_FLOAT_EQ(kickOff.y, portraitKickOff.y);
    EXPECT_FLOAT_EQ(kickOff.width, portraitKickOff.width);
    // Pressing after the change shows that taps are matched against the new layout as well, not
    // only that the rectangles moved.
    harness.Press("home/kickOff");
    EXPECT_EQ(kickOffs, 1);
}

} // namespace
