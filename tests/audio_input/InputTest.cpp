// Input resolved from the mapping table, driven by the scripted source.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <tuple>

#include "AudioInputTestSupport.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/input/VirtualButton.h"
#include "engine/input/VirtualStick.h"
#include "engine/time/Time.h"

using namespace engine;
using audioinputtest::StepFrames;

namespace {

// Checks what Input reports after whole frames when its data comes from a scripted source. Each
// test changes the script, steps the engine, then reads the static Input state, so a change in the
// script shows only after the next step. One InputSystem, registered with Runtime, carries the
// data from source to state. The mapping is static too and some tests edit it in place, which is
// why it is put back to the defaults around each test. Derived fixtures add tables of cases or
// on-screen controls.
class InputTest : public audioinputtest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // The mapping outlives a test, so this gives every test the same axes and buttons,
        // whatever ran before.
        Input::SetMapping(InputMapping::Defaults());
        // Drops keys, touches and smoothed axis values left by an earlier test, which would
        // otherwise turn a first press into a held one.
        Input::ResetState();
        system = std::make_unique<InputSystem>();
        system->AddSource(&script);
        // Runtime gets a raw pointer; the fixture stays the owner and has to keep the system alive
        // while frames are stepped.
        Runtime::AddSystem(system.get());
    }
    void TearDown() override {
        // Runs before the reset, so the system still exists while the base fixture tears down.
        SceneTest::TearDown();
        system.reset();
        Input::SetMapping(InputMapping::Defaults());
    }
    // Steps one frame and records what a component reading input in Update would see.
    struct Seen {
        // held is a level that lasts as long as the key does; down and up are edges that last one
        // frame.
        bool held, down, up;
    };
    // Each call advances the engine by one frame, so the number of calls is also the frame count.
    // Reading one key twice in the same frame needs Input directly.
    Seen StepAndReadKey(KeyCode key) {
        StepFrames(1);
        return {Input::GetKey(key), Input::GetKeyDown(key), Input::GetKeyUp(key)};
    }

    // Declared before the system, which holds its address, so it is destroyed after it.
    ScriptedInputSource script;
    std::unique_ptr<InputSystem> system;
};

TEST_F(InputTest, KeyIsDownForExactlyOneFrameThenHeldThenUpOnce) {
    script.HoldKey(KeyCode::X);
    Seen f1 = StepAndReadKey(KeyCode::X);
    EXPECT_TRUE(f1.held && f1.down && !f1.up);
    // These are frames 2 to 4, as the press itself used frame 1; hence i + 2 in the message.
    for (int i = 0; i < 3; ++i) {
        Seen f = StepAndReadKey(KeyCode::X);
        EXPECT_TRUE(f.held && !f.down && !f.up) << "frame " << i + 2;
    }
    script.ReleaseKey(KeyCode::X);
    Seen released = StepAndReadKey(KeyCode::X);
    EXPECT_TRUE(!released.held && !released.down && released.up);
    Seen after = StepAndReadKey(KeyCode::X);
    EXPECT_TRUE(!after.held && !after.down && !after.up);
}

// The key is already up again when the frame reads it. The press must still give a down in frame
// 1, with the release put off to frame 2, or a quick tap would vanish.
TEST_F(InputTest, ATapBetweenTwoFramesIsStillSeenOnce) {
    script.TapKey(KeyCode::M);
    Seen f1 = StepAndReadKey(KeyCode::M);
    EXPECT_TRUE(f1.down);
    Seen f2 = StepAndReadKey(KeyCode::M);
    EXPECT_TRUE(!f2.held && f2.up);
}

// Two components read the same key during Update. Reading must not use up the edge, or the second
// reader would miss it.
TEST_F(InputTest, DownIsSeenByEveryComponentInTheFrameAndNotInTheNext) {
    struct Reader : Component {
        std::vector<int> downFrames;
        void Update() override {
            if (Input::GetKeyDown(KeyCode::N)) downFrames.push_back(Time::frameCount);
        }
    };
    auto* a = GameObject::Create("A")->AddComponent<Reader>();
    auto* b = GameObject::Create("B")->AddComponent<Reader>();
    // Script steps count from 0 and Time::frameCount reads 1 in the first stepped frame, so step 2
    // takes effect in frame 3.
    script.At(2, [](ScriptedInputSource& s) { s.HoldKey(KeyCode::N); });
    StepFrames(6);
    // Comparing the whole list also proves that the remaining frames up to 6 added no second
    // entry.
    EXPECT_EQ(a->downFrames, std::vector<int>{3});
    EXPECT_EQ(b->downFrames, std::vector<int>{3});
}

// Keys of the default table and the axis value they give, raw.
struct AxisKeyCase {
    KeyCode key;
    const char* axis;
    float raw;
};

class AxisFromKeys : public InputTest, public ::testing::WithParamInterface<AxisKeyCase> {};

// Raw values skip the smoothing: one frame after the press the axis has its full value, and one
// frame after the release it is zero. That allows exact comparison of floats.
TEST_P(AxisFromKeys, RawValueIsImmediate) {
    const AxisKeyCase& c = GetParam();
    script.HoldKey(c.key);
    StepFrames(1);
    EXPECT_EQ(Input::GetAxisRaw(c.axis), c.raw);
    script.ReleaseKey(c.key);
    StepFrames(1);
    EXPECT_EQ(Input::GetAxisRaw(c.axis), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(DefaultMapping, AxisFromKeys,
                         ::testing::Values(AxisKeyCase{KeyCode::A, "Horizontal", -1.0f},
                                           AxisKeyCase{KeyCode::D, "Horizontal", 1.0f},
                                           AxisKeyCase{KeyCode::LeftArrow, "Horizontal", -1.0f},
                                           AxisKeyCase{KeyCode::RightArrow, "Horizontal", 1.0f},
                                           AxisKeyCase{KeyCode::W, "Vertical", 1.0f},
                                           AxisKeyCase{KeyCode::S, "Vertical", -1.0f},
                                           AxisKeyCase{KeyCode::UpArrow, "Vertical", 1.0f},
                                           AxisKeyCase{KeyCode::DownArrow, "Vertical", -1.0f}));

// Both keys belong to one binding pair, so -1 and +1 add up to 0 and neither key takes precedence.
TEST_F(InputTest, OppositeKeysCancel) {
    script.HoldKey(KeyCode::A);
    script.HoldKey(KeyCode::D);
    StepFrames(1);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
}

// Sensitivity and gravity are rates in axis units per second. At 60 frames a second, 3 gives a
// rise of 0.05 a frame and 6 a fall of 0.1 a frame.
TEST_F(InputTest, GetAxisRisesWithSensitivityAndFallsWithGravity) {
    // Points into the live mapping, so the edits below act at once on the following frames.
    AxisDefinition* horizontal = Input::mapping().FindAxis("Horizontal");
    ASSERT_NE(horizontal, nullptr);
    horizontal->sensitivity = 3.0f;
    horizontal->gravity = 6.0f;
    StepFrames(1); // so the next frames have a previous frame length of 1/60 s

    script.HoldKey(KeyCode::D);
    // Ten frames of 0.05 make 0.5, while the raw value is already 1.
    StepFrames(10);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.5f, 1e-5);
    // Twenty more frames would make 1.5; the value is clamped, so it can be compared with exactly
    // 1.
    StepFrames(20);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 1.0f) << "reaches the full value and stays";

    script.ReleaseKey(KeyCode::D);
    // Five frames of 0.1 take 1 down to 0.5.
    StepFrames(5);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.5f, 1e-5) << "falls at gravity";
    // The last five steps end on exactly 0: the fall stops there and does not cross to the
    // negative side.
    StepFrames(5);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
}

// With snap on, a reversal first drops the smoothed value to 0 and then takes one normal step.
// Without it, the value has to travel back through the range it had built up.
TEST_F(InputTest, SnapJumpsThroughZeroOnAReversal) {
    // Gives the following frames a previous frame length to smooth with.
    StepFrames(1);
    script.HoldKey(KeyCode::D);
    // At 0.05 a frame the axis is full after 20 frames; 30 leaves a margin.
    StepFrames(30);
    ASSERT_EQ(Input::GetAxis("Horizontal"), 1.0f);
    // Both changes fall between two frames, so the axis goes straight from one direction to the
    // other with no neutral frame.
    script.ReleaseKey(KeyCode::D);
    script.HoldKey(KeyCode::A);
    StepFrames(1);
    // From 1 to 0 by the snap, then one step of 0.05 towards A. A plain step would have left 0.95.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.05f, 1e-5);

    Input::mapping().FindAxis("Horizontal")->snap = false;
    script.ReleaseKey(KeyCode::A);
    script.HoldKey(KeyCode::D);
    StepFrames(1);
    // -0.05 plus one step of 0.05 gives 0; with snap still on it would read +0.05.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.0f, 1e-5) << "without snap it climbs back from -0.05";
}

// A pad stick already moves gradually, so GetAxis gives the same value as GetAxisRaw after a
// single frame.
TEST_F(InputTest, AnalogueInputIsNotSmoothed) {
    script.SetGamepadAxis(GamepadAxis::LeftX, 0.6f);
    StepFrames(1);
    // The range beyond the dead zone is stretched to 0..1 again: 0.45 / 0.85 is about 0.53, and a
    // full push still reaches 1.
    const float expected = (0.6f - 0.15f) / 0.85f; // the pad's dead zone is taken out
    EXPECT_NEAR(Input::GetAxisRaw("Horizontal"), expected, 1e-5);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), expected, 1e-5);
    script.SetGamepadAxis(GamepadAxis::LeftX, 0.1f);
    StepFrames(1);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f) << "inside the dead zone";
}

// Bindings of one axis are not added up; the one furthest from zero is taken. The stick gives
// about -0.41 and W gives 1, so a sum would read about 0.59.
TEST_F(InputTest, StrongestBindingWins) {
    script.SetGamepadAxis(GamepadAxis::LeftY, -0.5f);
    script.HoldKey(KeyCode::W);
    StepFrames(1);
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), 1.0f);
    script.ReleaseKey(KeyCode::W);
    StepFrames(1);
    // With the key gone the stick, which never moved, takes over again. Only the sign is checked.
    EXPECT_LT(Input::GetAxisRaw("Vertical"), 0.0f);
}

struct ButtonCase {
    const char* button;
    // A function and not a key code, because the cases press keys, pad buttons, a trigger and a
    // button by name.
    std::function<void(ScriptedInputSource&)> press;
};

class NamedButtons : public InputTest, public ::testing::WithParamInterface<ButtonCase> {};

// Follows one press through its down, held and up frames, for each control bound to the button.
TEST_P(NamedButtons, EveryBindingPressesTheButton) {
    GetParam().press(script);
    StepFrames(1);
    EXPECT_TRUE(Input::GetButton(GetParam().button));
    EXPECT_TRUE(Input::GetButtonDown(GetParam().button));
    StepFrames(1);
    EXPECT_TRUE(Input::GetButton(GetParam().button));
    EXPECT_FALSE(Input::GetButtonDown(GetParam().button));
    // The test does not know which control its case pressed, so it lets go of all of them.
    script.ReleaseAll();
    StepFrames(1);
    EXPECT_FALSE(Input::GetButton(GetParam().button));
    EXPECT_TRUE(Input::GetButtonUp(GetParam().button));
}

// The trigger case shows that an analogue value of 0.8 counts as a press. The last case sets the
// button by name, with no device control in between.
INSTANTIATE_TEST_SUITE_P(
    DefaultMapping, NamedButtons,
    ::testing::Values(
        ButtonCase{"Sprint", [](ScriptedInputSource& s) { s.HoldKey(KeyCode::LeftShift); }},
        ButtonCase{"Sprint", [](ScriptedInputSource& s) { s.HoldKey(KeyCode::RightShift); }},
        ButtonCase{"Sprint", [](ScriptedInputSource& s) { s.SetGamepadAxis(GamepadAxis::RightTrigger, 0.8f); }},
        ButtonCase{"Sprint", [](ScriptedInputSource& s) { s.HoldGamepadButton(GamepadButton::A); }},
        ButtonCase{"ShortPass/Press", [](ScriptedInputSource& s) { s.HoldKey(KeyCode::Space); }},
        ButtonCase{"ShortPass/Press", [](ScriptedInputSource& s) { s.HoldGamepadButton(GamepadButton::X); }},
        ButtonCase{"ShortPass/Press", [](ScriptedInputSource& s) { s.HoldButton("ShortPass/Press"); }}));

struct KeyAliasCase {
    KeyCode key;
    GamepadButton padButton;
};

class KeyCodesFromThePad : public InputTest, public ::testing::WithParamInterface<KeyAliasCase> {};

// Code that asks for a key must also react to the pad, with the same single-frame edges as a real
// key press.
TEST_P(KeyCodesFromThePad, PadButtonActsAsTheKey) {
    script.HoldGamepadButton(GetParam().padButton);
    StepFrames(1);
    EXPECT_TRUE(Input::GetKeyDown(GetParam().key));
    StepFrames(1);
    EXPECT_TRUE(Input::GetKey(GetParam().key));
    EXPECT_FALSE(Input::GetKeyDown(GetParam().key));
    script.ReleaseGamepadButton(GetParam().padButton);
    StepFrames(1);
    EXPECT_TRUE(Input::GetKeyUp(GetParam().key));
}

// Escape appears twice because two pad buttons lead to it.
INSTANTIATE_TEST_SUITE_P(DefaultMapping, KeyCodesFromThePad,
                         ::testing::Values(KeyAliasCase{KeyCode::X, GamepadButton::B},
                                           KeyAliasCase{KeyCode::N, GamepadButton::Y},
                                           KeyAliasCase{KeyCode::M, GamepadButton::RightShoulder},
                                           KeyAliasCase{KeyCode::Escape, GamepadButton::Start},
                                           KeyAliasCase{KeyCode::Escape, GamepadButton::Back}));

// A key's state combines all devices. Letting go on the keyboard while the pad still holds it
// changes nothing in the result, so there is neither an up nor a new down.
TEST_F(InputTest, KeyHeldOnTwoDevicesGoesUpOnlyWhenBothLetGo) {
    script.HoldKey(KeyCode::Escape);
    script.HoldGamepadButton(GamepadButton::Start);
    StepFrames(1);
    script.ReleaseKey(KeyCode::Escape);
    StepFrames(1);
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
}

TEST_F(InputTest, TouchesHavePhasesAndFingerIds) {
    script.BeginTouch(0, {100.0f, 200.0f});
    StepFrames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    // No change to the finger since the last frame makes it Stationary.
    StepFrames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    script.MoveTouch(0, {110.0f, 205.0f});
    script.BeginTouch(1, {500.0f, 50.0f});
    StepFrames(1);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The delta is taken from the previous frame's position: 110 - 100 and 205 - 200.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vec2{10.0f, 5.0f}));
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    script.EndTouch(0);
    StepFrames(1);
    ASSERT_EQ(Input::touchCount(), 2) << "the lifted finger is reported once more";
    // Ended touches come after the live ones, so finger 1 has moved to index 0. An index is valid
    // for one frame only; follow a finger by its fingerId.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
    StepFrames(1);
    EXPECT_EQ(Input::touchCount(), 1);
    // With one touch left, index 1 is past the end and throws instead of returning an empty touch.
    EXPECT_THROW(Input::GetTouch(1), std::out_of_range);
}

// Code written for the mouse works with touch: the finger drives button 0 and the mouse position,
// with z at 0.
TEST_F(InputTest, AFingerIsAlsoThePrimaryPointer) {
    script.Tap(0, {320.0f, 40.0f});
    StepFrames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), (Vec3{320.0f, 40.0f, 0.0f}));
    EXPECT_GE(Input::touchCount(), 1);
    // The tap has ended by this frame, which gives the button its up edge.
    StepFrames(1);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::mousePosition(), (Vec3{320.0f, 40.0f, 0.0f})) << "the pointer stays where it was";
}

TEST_F(InputTest, MouseButtonsAndAnyKey) {
    script.SetMousePosition({12.0f, 34.0f});
    // Only button 1 is held, so anyKey has to count mouse buttons as well as keys.
    script.HoldMouseButton(1);
    StepFrames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::anyKey());
    EXPECT_TRUE(Input::anyKeyDown());
    EXPECT_EQ(Input::mousePosition(), (Vec3{12.0f, 34.0f, 0.0f}));
    StepFrames(1);
    EXPECT_TRUE(Input::anyKey());
    EXPECT_FALSE(Input::anyKeyDown());
    script.ReleaseMouseButton(1);
    StepFrames(1);
    EXPECT_FALSE(Input::anyKey());
    // Nothing has pressed button 7; asking for it reads false.
    EXPECT_FALSE(Input::GetMouseButton(7));
}

// A misspelt name must not flood the log every frame. Three reads give two warnings, as GetAxis
// and GetAxisRaw share the one for "Jump".
TEST_F(InputTest, UnknownNamesReadZeroAndWarnOnce) {
    audioinputtest::LogCapture log;
    StepFrames(1);
    EXPECT_EQ(Input::GetAxis("Jump"), 0.0f);
    EXPECT_EQ(Input::GetAxisRaw("Jump"), 0.0f);
    EXPECT_FALSE(Input::GetButton("Fire9"));
    // Has to stop the test on a mismatch, since the next lines index the list.
    ASSERT_EQ(log.warnings.size(), 2u);
    EXPECT_EQ(log.warnings[0], "Input axis \"Jump\" is not set up");
    EXPECT_EQ(log.warnings[1], "Input button \"Fire9\" is not set up");
}

TEST_F(InputTest, TheGameCanChangeTheMapping) {
    // mapping() hands out the live table, so an added button works from the next frame without
    // SetMapping.
    Input::mapping().buttons.push_back({"Pause", {ButtonBinding::FromKey(KeyCode::P)}});
    // Replaces the whole binding list, so A, D, the arrows and the stick all lose this axis.
    Input::mapping().FindAxis("Horizontal")->bindings = {AxisBinding::FromKeys(KeyCode::J, KeyCode::L)};
    script.HoldKey(KeyCode::P);
    script.HoldKey(KeyCode::D);
    StepFrames(1);
    EXPECT_TRUE(Input::GetButtonDown("Pause"));
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f) << "D no longer bound";
    script.HoldKey(KeyCode::L);
    StepFrames(1);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
}

// A value set under the axis name counts as analogue: GetAxis shows it at once instead of climbing
// to it.
TEST_F(InputTest, ScriptedAxisDrivesTheNamedAxis) {
    script.SetAxis("Horizontal", -0.3f);
    StepFrames(1);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), -0.3f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -0.3f);
}

// On-screen controls.
class VirtualControls : public InputTest {
protected:
    // Centre (200, 200) and radius 100, so a drag of 100 px gives a full axis. The positions in
    // the tests below depend on these numbers.
    VirtualStick* MakeStick() {
        return GameObject::Create("Stick")->AddComponent<VirtualStick>(InputMapping::kStick, Vec2{200.0f, 200.0f},
                                                                       100.0f);
    }
    // The one name labels the object and selects which button it feeds.
    VirtualButton* MakeButton(const char* name, ScreenRect rect) {
        return GameObject::Create(name)->AddComponent<VirtualButton>(name, rect);
    }
};

TEST_F(VirtualControls, StickGivesTheDragOverTheRadiusClampedAndReturnsToRest) {
    VirtualStick* stick = MakeStick();
    // A finger on the exact centre takes the stick but gives no drag yet.
    script.BeginTouch(0, {200.0f, 200.0f});
    StepFrames(1);
    EXPECT_TRUE(stick->engaged());
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);

    struct Drag {
        // A position on the screen, not an offset from the centre.
        Vec2 to;
        float horizontal, vertical;
    };
    // Worked from the centre: (250 - 200) / 100 is 0.5 and (125 - 200) / 100 is -0.75. A drag of
    // (100, 100) is about 141 long, so it is scaled back to length 1, about 0.707 on each axis.
    const Drag drags[] = {
        {{250.0f, 200.0f}, 0.5f, 0.0f},
        {{200.0f, 125.0f}, 0.0f, -0.75f},
        {{500.0f, 200.0f}, 1.0f, 0.0f},            // beyond the rim: clamped
        {{300.0f, 300.0f}, 0.70710678f, 0.70710678f}, // clamped to the circle, not the square
        {{-100.0f, 200.0f}, -1.0f, 0.0f},           // far outside: the finger still owns the stick
    };
    // It is one unbroken drag: the finger stays down from case to case.
    for (const Drag& d : drags) {
        script.MoveTouch(0, d.to);
        StepFrames(1);
        EXPECT_NEAR(Input::GetAxisRaw("Horizontal"), d.horizontal, 1e-5) << d.to.x << "," << d.to.y;
        EXPECT_NEAR(Input::GetAxisRaw("Vertical"), d.vertical, 1e-5) << d.to.x << "," << d.to.y;
        EXPECT_NEAR(Input::GetAxis("Horizontal"), d.horizontal, 1e-5) << "a stick is analogue: no smoothing";
    }
    script.EndTouch(0);
    StepFrames(1);
    EXPECT_FALSE(stick->engaged());
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), 0.0f);
}

TEST_F(VirtualControls, StickStartsOnlyOnAFingerComingDownInsideIt) {
    VirtualStick* stick = MakeStick();
    // 200 px from the centre, twice the radius, so this finger begins outside.
    script.BeginTouch(0, {400.0f, 200.0f});
    StepFrames(1);
    script.MoveTouch(0, {220.0f, 200.0f}); // slides in: does not take the stick
    StepFrames(1);
    EXPECT_FALSE(stick->engaged());
    script.BeginTouch(1, {180.0f, 200.0f});
    StepFrames(1);
    EXPECT_TRUE(stick->engaged());
    EXPECT_EQ(stick->fingerId(), 1);
    // (180 - 200) / 100 is -0.2. Finger 0 rests at 220 and would have given +0.2.
    EXPECT_NEAR(Input::GetAxisRaw("Horizontal"), -0.2f, 1e-5);
}

TEST_F(VirtualControls, HidingTheStickLetsGo) {
    VirtualStick* stick = MakeStick();
    script.BeginTouch(0, {290.0f, 200.0f});
    StepFrames(1);
    ASSERT_NEAR(Input::GetAxisRaw("Horizontal"), 0.9f, 1e-5);
    // The finger is still down, so the stick must let go because it is hidden, or the axis would
    // stay at 0.9.
    stick->gameObject().SetActive(false);
    StepFrames(1);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
}

TEST_F(VirtualControls, ButtonIsHeldWhileATouchIsInside) {
    // The rectangle is x, y, width, height: it covers x 1000 to 1120 and y 100 to 180.
    MakeButton(InputMapping::kSprintButton, {1000.0f, 100.0f, 120.0f, 80.0f});
    script.BeginTouch(0, {1050.0f, 150.0f});
    StepFrames(1);
    EXPECT_TRUE(Input::GetButtonDown("Sprint"));
    StepFrames(1);
    EXPECT_TRUE(Input::GetButton("Sprint"));
    // 900 is left of the rectangle. Unlike the stick, a button does not keep a finger that slides
    // off.
    script.MoveTouch(0, {900.0f, 150.0f});
    StepFrames(1);
    EXPECT_FALSE(Input::GetButton("Sprint"));
    EXPECT_TRUE(Input::GetButtonUp("Sprint"));
}

TEST_F(VirtualControls, OnScreenButtonsFeedTheirNamesAndKeyCodes) {
    MakeButton(InputMapping::kPassButton, {0.0f, 0.0f, 50.0f, 50.0f});
    MakeButton(InputMapping::kLongPassButton, {100.0f, 0.0f, 50.0f, 50.0f});
    MakeButton(InputMapping::kShotButton, {200.0f, 0.0f, 50.0f, 50.0f});
    // Three fingers, one inside each 50 px square, so all three buttons go down in the same frame.
    script.Tap(0, {10.0f, 10.0f});
    script.Tap(1, {110.0f, 10.0f});
    script.Tap(2, {210.0f, 10.0f});
    StepFrames(1);
    EXPECT_TRUE(Input::GetButtonDown("ShortPass/Press"));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::N));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::M));
    StepFrames(1);
    EXPECT_TRUE(Input::GetButtonUp("ShortPass/Press"));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::N));
}

// A finger that took the stick belongs to it until it lifts, so a wide drag over a button must not
// press it.
TEST_F(VirtualControls, TheStickFingerDoesNotPressButtonsItCrosses) {
    MakeStick();
    MakeButton(InputMapping::kSprintButton, {320.0f, 150.0f, 100.0f, 100.0f});
    script.BeginTouch(0, {200.0f, 200.0f});
    StepFrames(1);
    // Inside the button's rectangle, and 150 px from the stick's centre, so the axis is clamped to
    // 1.
    script.MoveTouch(0, {350.0f, 200.0f});
    StepFrames(1);
    EXPECT_FALSE(Input::GetButton("Sprint"));
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
    // Also inside the button but outside the stick's radius, so this finger is free to press.
    script.BeginTouch(1, {350.0f, 180.0f});
    StepFrames(1);
    EXPECT_TRUE(Input::GetButton("Sprint")) << "a second finger presses it";
}

TEST_F(InputTest, AScriptReplaysTheSameFrameByFrame) {
    // The same script run twice yields the same input trace.
    auto run = [&] {
        Runtime::Reset();
        SceneManager::CreateScene("Test");
        // Clears the smoothed axis, so the second run starts from 0 like the first.
        Input::ResetState();
        // A fresh source per run, so its steps count from 0 again.
        ScriptedInputSource s;
        system->RemoveSource(&script);
        system->AddSource(&s);
        s.At(0, [](ScriptedInputSource& x) { x.HoldKey(KeyCode::D); });
        s.At(5, [](ScriptedInputSource& x) { x.HoldKey(KeyCode::Space); });
        s.At(8, [](ScriptedInputSource& x) { x.ReleaseAll(); });
        std::vector<std::tuple<float, bool, bool>> trace;
        for (int i = 0; i < 12; ++i) {
            StepFrames(1);
            trace.emplace_back(Input::GetAxis("Horizontal"), Input::GetButtonDown("ShortPass/Press"),
                               Input::GetButtonUp("ShortPass/Press"));
        }
        // The source is local to the run, so the system must drop its address before it goes out
        // of scope.
        system->RemoveSource(&s);
        return trace;
    };
    const auto first = run();
    const auto second = run();
    // Compares floats exactly: the axis values of both runs have to match to the last bit.
    EXPECT_EQ(first, second);
    // Index i holds the frame of script step i, so the press at step 5 and the release at step 8
    // show at those indices.
    EXPECT_TRUE(std::get<1>(first[5]));
    EXPECT_TRUE(std::get<2>(first[8]));
}

} // namespace
