// The desktop source, fed with SDL events made by hand (no window is opened).
#include <gtest/gtest.h>

#include <SDL.h>

#include "AudioInputTestSupport.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SdlInputSource.h"
#include "engine/input/VirtualButton.h"
#include "engine/input/VirtualStick.h"

using namespace engine;
using audioinputtest::StepFrames;

namespace {

// Feeds hand-made SDL events to the desktop source and checks what Input reports one frame later.
// The small builders start from a zeroed event and fill in the fields a test needs. HandleEvent
// takes the events as they come, and the InputSystem passes the result on to Input when a frame is
// stepped, so assertions follow a StepFrames call. SDL measures y downwards from the top while the
// engine measures it upwards from the bottom, so the expected positions are flipped within a
// window of 800 by 600.
SDL_Event Key(Uint32 type, SDL_Keycode sym, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

// The last argument names the device; SDL_TOUCH_MOUSEID there marks a mouse event that SDL made
// from a touch.
SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
}

SDL_Event MouseMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// x and y are fractions of the window from 0 to 1, not pixels. The default device is an ordinary
// one, unlike SDL_MOUSE_TOUCHID.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 7) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// SDL gives axes as -32768 to 32767. The default pad id is the same as in PadButton, so both
// builders speak of one pad.
SDL_Event PadAxis(Uint8 axis, Sint16 value, SDL_JoystickID pad = 3) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = pad;
    e.caxis.axis = axis;
    e.caxis.value = value;
    return e;
}

SDL_Event PadButton(Uint32 type, Uint8 button, SDL_JoystickID pad = 3) {
    SDL_Event e{};
    e.type = type;
    e.cbutton.which = pad;
    e.cbutton.button = button;
    return e;
}

class SdlInput : public audioinputtest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // The mapping and state are static, so each test resets both before it starts.
        Input::SetMapping(InputMapping::Defaults());
        Input::ResetState();
        system = std::make_unique<InputSystem>();
        system->AddSource(&source);
        Runtime::AddSystem(system.get());
    }
    void TearDown() override {
        // The base goes first, so the system is still there while the scene is torn down.
        SceneTest::TearDown();
        system.reset();
    }
    // The size is needed to flip y and to scale finger fractions. Declared before the system,
    // which keeps its address.
    SdlInputSource source{800, 600};
    std::unique_ptr<InputSystem> system;
};

TEST_F(SdlInput, KeyPressIsDownOnceThenHeldAndRepeatsAreIgnored) {
    EXPECT_TRUE(source.HandleEvent(Key(SDL_KEYDOWN, SDLK_x)));
    StepFrames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::X));
    // SDL repeats the key-down event while a key is held and marks it as a repeat. Counting it as
    // a press would give a second down.
    source.HandleEvent(Key(SDL_KEYDOWN, SDLK_x, true));
    StepFrames(1);
    EXPECT_TRUE(Input::GetKey(KeyCode::X));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::X));
    source.HandleEvent(Key(SDL_KEYUP, SDLK_x));
    StepFrames(1);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::X));
}

// Both events arrive before the frame reads the source. The release is held back by one frame, so
// the game sees a down and then an up.
TEST_F(SdlInput, PressAndReleaseWithinOneFrameIsNotLost) {
    source.HandleEvent(Key(SDL_KEYDOWN, SDLK_SPACE));
    source.HandleEvent(Key(SDL_KEYUP, SDLK_SPACE));
    StepFrames(1);
    EXPECT_TRUE(Input::GetButtonDown("ShortPass/Press"));
    StepFrames(1);
    EXPECT_TRUE(Input::GetButtonUp("ShortPass/Press"));
}

TEST_F(SdlInput, KeysTranslateToKeyCodes) {
    struct Case {
        SDL_Keycode sym;
        KeyCode key;
    };
    // Two keys lead to Escape, one of them the Android back key. Caps lock has no counterpart and
    // gives None.
    const Case cases[] = {
        {SDLK_a, KeyCode::A},           {SDLK_z, KeyCode::Z},           {SDLK_0, KeyCode::Alpha0},
        {SDLK_9, KeyCode::Alpha9},      {SDLK_UP, KeyCode::UpArrow},    {SDLK_DOWN, KeyCode::DownArrow},
        {SDLK_LEFT, KeyCode::LeftArrow}, {SDLK_RIGHT, KeyCode::RightArrow}, {SDLK_SPACE, KeyCode::Space},
        {SDLK_ESCAPE, KeyCode::Escape}, {SDLK_AC_BACK, KeyCode::Escape}, {SDLK_RETURN, KeyCode::Return},
        {SDLK_LSHIFT, KeyCode::LeftShift}, {SDLK_RSHIFT, KeyCode::RightShift}, {SDLK_TAB, KeyCode::Tab},
        {SDLK_F12, KeyCode::F12},       {SDLK_KP_5, KeyCode::Keypad5},  {SDLK_CAPSLOCK, KeyCode::None},
    };
    for (const Case& c : cases) EXPECT_EQ(SdlInputSource::TranslateKey(c.sym), c.key) << SDL_GetKeyName(c.sym);
}

TEST_F(SdlInput, MousePositionIsMeasuredFromTheBottomLeft) {
    source.HandleEvent(MouseMotion(100, 50));
    StepFrames(1);
    // 600 - 50 is 550.
    EXPECT_EQ(Input::mousePosition(), (Vec3{100.0f, 550.0f, 0.0f}));
    // y 600 is the bottom edge, so it becomes 0.
    source.HandleEvent(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 600));
    StepFrames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), (Vec3{10.0f, 0.0f, 0.0f}));
    ASSERT_EQ(Input::touchCount(), 1) << "the left button acts as a finger";
    EXPECT_EQ(Input::GetTouch(0).position, (Vec2{10.0f, 0.0f}));
    source.HandleEvent(MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 600));
    StepFrames(1);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // The lifted finger is still listed in this frame, which makes index 0 valid.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(SdlInput, ResizingTheWindowChangesTheConversion) {
    SDL_Event resized{};
    resized.type = SDL_WINDOWEVENT;
    resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    // For this event data1 is the new width and data2 the new height.
    resized.window.data1 = 1024;
    resized.window.data2 = 768;
    source.HandleEvent(resized);
    EXPECT_EQ(source.screenHeight(), 768);
    source.HandleEvent(MouseMotion(0, 0));
    StepFrames(1);
    // The top edge now lies at 768, where the old size would have given 600.
    EXPECT_EQ(Input::mousePosition(), (Vec3{0.0f, 768.0f, 0.0f}));
}

TEST_F(SdlInput, FingersGetSmallIdsAndScreenPixels) {
    // 0.25 * 800 is 200 and (1 - 0.25) * 600 is 450. SDL's finger ids can be large, so the source
    // hands out its own, counting from 0.
    source.HandleEvent(Finger(SDL_FINGERDOWN, 9001, 0.25f, 0.25f));
    source.HandleEvent(Finger(SDL_FINGERDOWN, 42, 0.5f, 1.0f));
    StepFrames(1);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).position, (Vec2{200.0f, 450.0f}));
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).position, (Vec2{400.0f, 0.0f}));
    EXPECT_TRUE(Input::GetMouseButton(0)) << "a finger is the primary pointer";
    // With two fingers down the pointer follows the first.
    EXPECT_EQ(Input::mousePosition(), (Vec3{200.0f, 450.0f, 0.0f}));

    source.HandleEvent(Finger(SDL_FINGERUP, 9001, 0.25f, 0.25f));
    // This frame reports the lifted finger as Ended; its id is free for the finger that comes
    // next.
    StepFrames(1);
    source.HandleEvent(Finger(SDL_FINGERDOWN, 77, 0.1f, 0.1f));
    StepFrames(1);
    ASSERT_EQ(Input::touchCount(), 2);
    int newFinger = -1;
    // Looks the new finger up by its phase, so the test does not depend on the order of the list.
    for (int i = 0; i < Input::touchCount(); ++i)
        if (Input::GetTouch(i).phase == TouchPhase::Began) newFinger = Input::GetTouch(i).fingerId;
    // The other finger still holds id 1, so the lowest free id is 0.
    EXPECT_EQ(newFinger, 0) << "the freed id is reused";
}

// SDL can send a touch again as a mouse event and a mouse press again as a touch. Taking both
// would count one press twice, so the copies are refused and HandleEvent returns false.
TEST_F(SdlInput, EventsSdlMakesUpFromOtherDevicesAreIgnored) {
    EXPECT_FALSE(source.HandleEvent(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 5, 5, SDL_TOUCH_MOUSEID)));
    EXPECT_FALSE(source.HandleEvent(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID)));
    StepFrames(1);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(SdlInput, GamepadSticksDriveTheAxesWithUpPositive) {
    source.HandleEvent(PadAxis(SDL_CONTROLLER_AXIS_LEFTX, 32767));
    // SDL's y axis is negative upwards, so the sign is turned. 32768 / 32767 is slightly above 1,
    // yet the axis must not exceed 1.
    source.HandleEvent(PadAxis(SDL_CONTROLLER_AXIS_LEFTY, -32768)); // SDL: stick pushed up
    StepFrames(1);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), 1.0f);
    source.HandleEvent(PadAxis(SDL_CONTROLLER_AXIS_LEFTX, -16384));
    source.HandleEvent(PadAxis(SDL_CONTROLLER_AXIS_LEFTY, 0));
    StepFrames(1);
    // -16384 is about half a push; with the dead zone taken out that leaves about -0.41.
    EXPECT_NEAR(Input::GetAxisRaw("Horizontal"), -(16384.0f / 32767.0f - 0.15f) / 0.85f, 1e-5);
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), 0.0f);
}

TEST_F(SdlInput, GamepadButtonsAndTriggerFeedButtonsAndKeys) {
    source.HandleEvent(PadButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_Y));
    // 30000 of 32767 is about 0.92, far enough to count as a press.
    source.HandleEvent(PadAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 30000));
    StepFrames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::N));
    EXPECT_TRUE(Input::GetButtonDown("Sprint"));
    source.HandleEvent(PadButton(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_Y));
    source.HandleEvent(PadAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0));
    StepFrames(1);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::N));
    EXPECT_TRUE(Input::GetButtonUp("Sprint"));
}

// A pad that is pulled out sends no release events, so its stick and buttons would stay as they
// were unless the removal clears them.
TEST_F(SdlInput, UnpluggingAPadLetsGoOfItsControls) {
    source.HandleEvent(PadAxis(SDL_CONTROLLER_AXIS_LEFTX, 32767, 5));
    source.HandleEvent(PadButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_START, 5));
    StepFrames(1);
    ASSERT_TRUE(Input::GetKey(KeyCode::Escape));
    SDL_Event removed{};
    removed.type = SDL_CONTROLLERDEVICEREMOVED;
    // Must be the id that sent the earlier events, as it tells the source whose controls to clear.
    removed.cdevice.which = 5;
    source.HandleEvent(removed);
    StepFrames(1);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

TEST_F(SdlInput, LosingFocusLetsGoOfEverything) {
    source.HandleEvent(Key(SDL_KEYDOWN, SDLK_d));
    source.HandleEvent(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
    StepFrames(1);
    SDL_Event lost{};
    lost.type = SDL_WINDOWEVENT;
    lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // No key-up or finger-up follows, since those may go to another window. The source must let go
    // by itself, or D would keep steering.
    source.HandleEvent(lost);
    StepFrames(1);
    EXPECT_FALSE(Input::GetKey(KeyCode::D));
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
    ASSERT_EQ(Input::touchCount(), 1);
    // The finger ends in the normal way with an Ended frame, so code that follows touches can
    // finish its gesture.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(SdlInput, OnScreenStickAndButtonWorkWithRealFingerEvents) {
    // A radius of 50 px, so a drag of 25 px gives half an axis.
    GameObject::Create("Stick")->AddComponent<VirtualStick>(InputMapping::kStick, Vec2{100.0f, 100.0f}, 50.0f);
    GameObject::Create("Sprint")->AddComponent<VirtualButton>(InputMapping::kSprintButton,
                                                             ScreenRect{700.0f, 0.0f, 100.0f, 100.0f});
    // The stick's centre is 500 px from the top of a 600 px screen.
    source.HandleEvent(Finger(SDL_FINGERDOWN, 11, 100.0f / 800.0f, 500.0f / 600.0f));
    // Lands at (750, 50) measured from the bottom, inside the button's square.
    source.HandleEvent(Finger(SDL_FINGERDOWN, 12, 750.0f / 800.0f, 550.0f / 600.0f));
    StepFrames(1);
    // Moves the first finger to (125, 125), which is 25 px right of and above the centre: 25 / 50
    // is 0.5 on both axes.
    source.HandleEvent(Finger(SDL_FINGERMOTION, 11, 125.0f / 800.0f, 475.0f / 600.0f));
    StepFrames(1);
    // The tolerance is wider than elsewhere, as the position has passed through fractions and back
    // to pixels.
    EXPECT_NEAR(Input::GetAxisRaw("Horizontal"), 0.5f, 1e-4);
    EXPECT_NEAR(Input::GetAxisRaw("Vertical"), 0.5f, 1e-4) << "dragging up the screen is +y";
    EXPECT_TRUE(Input::GetButton("Sprint"));
}

} // namespace
