/*
 * Gathers SDL events into stored device state and hands that state over once per frame.
 * HandleEvent may run many times between two samples, translating SDL's codes, coordinates and
 * device ids into the engine's; Sample then copies what is held and advances the held controls, so
 * a quick press and release still shows once. Fingers and pads live in reusable slots, found again
 * by the ids SDL gives them. Screen size matters to both mouse and touch, because positions are
 * converted when the event arrives.
 */
#include "engine/input/SdlInputSource.h"

#include <SDL.h>

#include <algorithm>

namespace engine {
namespace {

// Sint16 reaches down to -32768, which divides to slightly below -1, so the clamp is needed at
// that end.
float AxisValue(Sint16 value) { return std::clamp(static_cast<float>(value) / 32767.0f, -1.0f, 1.0f); }

// SDL numbers the middle button before the right one; here right is 1 and middle is 2. Other
// buttons give -1, which HandleEvent reports as not handled.
int MouseButtonIndex(Uint8 sdlButton) {
    switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
    }
}

// Maps by name rather than by casting, so the engine's enum needn't follow SDL's order. Buttons
// without a counterpart give -1.
int PadButtonIndex(Uint8 sdlButton) {
    switch (sdlButton) {
    case SDL_CONTROLLER_BUTTON_A: return static_cast<int>(GamepadButton::A);
    case SDL_CONTROLLER_BUTTON_B: return static_cast<int>(GamepadButton::B);
    case SDL_CONTROLLER_BUTTON_X: return static_cast<int>(GamepadButton::X);
    case SDL_CONTROLLER_BUTTON_Y: return static_cast<int>(GamepadButton::Y);
    case SDL_CONTROLLER_BUTTON_BACK: return static_cast<int>(GamepadButton::Back);
    case SDL_CONTROLLER_BUTTON_GUIDE: return static_cast<int>(GamepadButton::Guide);
    case SDL_CONTROLLER_BUTTON_START: return static_cast<int>(GamepadButton::Start);
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return static_cast<int>(GamepadButton::LeftStick);
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return static_cast<int>(GamepadButton::RightStick);
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return static_cast<int>(GamepadButton::LeftShoulder);
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return static_cast<int>(GamepadButton::RightShoulder);
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return static_cast<int>(GamepadButton::DPadUp);
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return static_cast<int>(GamepadButton::DPadDown);
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return static_cast<int>(GamepadButton::DPadLeft);
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return static_cast<int>(GamepadButton::DPadRight);
    default: return -1;
    }
}

} // namespace

// Turns an SDL keycode into the engine's KeyCode, or None for keys it has no match for. Contiguous
// runs are handled by range first, and the rest one by one.
KeyCode SdlInputSource::TranslateKey(std::int32_t sdlKeycode) {
    const SDL_Keycode k = sdlKeycode;
    // Printable keys share their ASCII codes with KeyCode.
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(k);
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(k);
    // Both enums must keep these keys in an unbroken run: SDLK_F5 is 4 past SDLK_F1 and so becomes
    // the fourth code after KeyCode::F1.
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(KeyIndex(KeyCode::F1) + (k - SDLK_F1));
    // Starts at 1 because SDL places keypad 0 after keypad 9; 0 has its own case below.
    if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return static_cast<KeyCode>(KeyIndex(KeyCode::Keypad1) + (k - SDLK_KP_1));
    switch (k) {
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_RETURN: return KeyCode::Return;
    case SDLK_PAUSE: return KeyCode::Pause;
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_AC_BACK: return KeyCode::Escape; // a phone's back key
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_QUOTE: return KeyCode::Quote;
    case SDLK_COMMA: return KeyCode::Comma;
    case SDLK_MINUS: return KeyCode::Minus;
    case SDLK_PERIOD: return KeyCode::Period;
    case SDLK_SLASH: return KeyCode::Slash;
    case SDLK_SEMICOLON: return KeyCode::Semicolon;
    case SDLK_EQUALS: return KeyCode::Equals;
    case SDLK_LEFTBRACKET: return KeyCode::LeftBracket;
    case SDLK_BACKSLASH: return KeyCode::Backslash;
    case SDLK_RIGHTBRACKET: return KeyCode::RightBracket;
    case SDLK_BACKQUOTE: return KeyCode::BackQuote;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_KP_0: return KeyCode::Keypad0;
    case SDLK_KP_PERIOD: return KeyCode::KeypadPeriod;
    case SDLK_KP_DIVIDE: return KeyCode::KeypadDivide;
    case SDLK_KP_MULTIPLY: return KeyCode::KeypadMultiply;
    case SDLK_KP_MINUS: return KeyCode::KeypadMinus;
    case SDLK_KP_PLUS: return KeyCode::KeypadPlus;
    case SDLK_KP_ENTER: return KeyCode::KeypadEnter;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_INSERT: return KeyCode::Insert;
    case SDLK_HOME: return KeyCode::Home;
    case SDLK_END: return KeyCode::End;
    case SDLK_PAGEUP: return KeyCode::PageUp;
    case SDLK_PAGEDOWN: return KeyCode::PageDown;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RALT: return KeyCode::RightAlt;
    case SDLK_LALT: return KeyCode::LeftAlt;
    default: return KeyCode::None;
    }
}

// The size goes through SetScreenSize so that the lower limit of 1 applies here too.
SdlInputSource::SdlInputSource(int screenWidth, int screenHeight) : _width(1), _height(1) {
    SetScreenSize(screenWidth, screenHeight);
}

SdlInputSource::~SdlInputSource() {
    // Slots without an opened controller hold null and are skipped.
    for (Pad& pad : _pads)
        if (pad.controller) SDL_GameControllerClose(pad.controller);
}

// Affects later events only; positions already stored aren't converted again. A size of 0 or less,
// as a hidden window might give, becomes 1.
void SdlInputSource::SetScreenSize(int width, int height) {
    _width = std::max(1, width);
    _height = std::max(1, height);
}

// SDL measures y downwards from the top: at a height of 1080, y = 100 becomes 980.
Vec2 SdlInputSource::FromTopLeft(float x, float y) const { return {x, static_cast<float>(_height) - y}; }

// SDL gives touch positions as fractions of the window, y down. In a 1920 by 1080 window, (0.25,
// 0.25) becomes (480, 810).
Vec2 SdlInputSource::FromNormalised(float x, float y) const {
    return {x * static_cast<float>(_width), (1.0f - y) * static_cast<float>(_height)};
}

void SdlInputSource::OpenConnectedControllers() {
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i)) continue;
        // Pads already plugged in are fed through HandleEvent as if just added, so there is a
        // single path that opens controllers. Calling this again is harmless: a pad that is
        // already open has its extra handle closed there.
        SDL_Event added{};
        added.type = SDL_CONTROLLERDEVICEADDED;
        added.cdevice.which = i;
        HandleEvent(added);
    }
}

// Finds the slot of a pad by its SDL instance id. With `create`, an unknown id takes the first
// free slot, a negative instanceId marking it as free; the result is null when none is left.
// Existing slots are searched first, so one pad can't occupy two.
SdlInputSource::Pad* SdlInputSource::PadFor(std::int32_t instanceId, bool create) {
    for (Pad& pad : _pads)
        if (pad.instanceId == instanceId) return &pad;
    if (!create) return nullptr;
    for (Pad& pad : _pads)
        if (pad.instanceId < 0) {
            // Clears what an earlier pad may have left in the slot before the new id is set.
            pad = Pad{};
            pad.instanceId = instanceId;
            return &pad;
        }
    return nullptr;
}

// Matches device and id together, since SDL's finger ids needn't be unique across touch devices.
SdlInputSource::Finger* SdlInputSource::FindFinger(std::int64_t device, std::int64_t sdlId) {
    for (Finger& f : _fingers)
        if (f.inUse && f.device == device && f.sdlId == sdlId) return &f;
    return nullptr;
}

void SdlInputSource::FingerDown(std::int64_t device, std::int64_t sdlId, Vec2 position) {
    // A finger lifted but not yet sampled still has its slot, so the same SDL finger coming down
    // again continues with its old id.
    Finger* f = FindFinger(device, sdlId);
    if (!f) {
        // Smallest id no finger is using, as a phone numbers its touches.
        int id = 0;
        // With ids 0 and 2 in use this stops at 1. Slots waiting for their sample count as in use,
        // so their ids aren't handed out twice.
        while (std::any_of(_fingers.begin(), _fingers.end(),
                           [&](const Finger& other) { return other.inUse && other.id == id; }))
            ++id;
        for (Finger& slot : _fingers)
            if (!slot.inUse) {
                slot = Finger{};
                slot.inUse = true;
                slot.device = device;
                slot.sdlId = sdlId;
                slot.id = id;
                f = &slot;
                break;
            }
        if (!f) return; // more fingers than a screen reports
    }
    f->position = position;
    f->state.Press();
}

void SdlInputSource::FingerMove(std::int64_t device, std::int64_t sdlId, Vec2 position) {
    // Moves of unknown fingers are ignored, which lets mouse motion call this without checking
    // whether the button is down.
    if (Finger* f = FindFinger(device, sdlId)) f->position = position;
}

void SdlInputSource::FingerUp(std::int64_t device, std::int64_t sdlId, Vec2 position) {
    Finger* f = FindFinger(device, sdlId);
    if (!f) return;
    f->position = position;
    f->state.Release();
    // If the press hasn't been sampled yet, the state is still held and the slot stays; Sample
    // then frees it after reporting the finger.
    if (!f->state.held) f->inUse = false;
}

// Lets go of everything held when the window loses focus, since releases made elsewhere may not
// reach it and keys would seem stuck. Presses not yet sampled are still reported once, and the
// mouse position is kept.
void SdlInputSource::ReleaseEverything() {
    for (HeldControl& h : _keys) h.Release();
    for (HeldControl& h : _mouse) h.Release();
    for (Pad& pad : _pads) {
        pad.axes.fill(0.0f);
        for (HeldControl& h : pad.buttons) h.Release();
    }
    for (Finger& f : _fingers)
        if (f.inUse) {
            f.state.Release();
            if (!f.state.held) f.inUse = false;
        }
}

// Applies one SDL event to the stored state. The result tells whether the event was taken here;
// false leaves it to the caller, as for unmapped keys or unrelated window events.
bool SdlInputSource::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        // Auto-repeat isn't a new press, so it is taken but changes nothing.
        if (e.key.repeat) return true;
        const KeyCode key = TranslateKey(e.key.keysym.sym);
        if (!IsValidKey(key)) return false;
        HeldControl& h = _keys[static_cast<std::size_t>(key)];
        if (e.type == SDL_KEYDOWN) h.Press();
        else h.Release();
        return true;
    }
    case SDL_MOUSEMOTION:
        // SDL can also report touches as mouse events. These are skipped because the finger events
        // already cover them, and ResolveMouse derives a mouse press from the touches.
        if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
        _hasMousePosition = true;
        _mousePosition = FromTopLeft(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
        // Has an effect only while the left button holds the mouse's finger down.
        if (mouseActsAsFinger) FingerMove(kMouseDevice, 0, _mousePosition);
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (e.button.which == SDL_TOUCH_MOUSEID) return false;
        const int index = MouseButtonIndex(e.button.button);
        if (index < 0) return false;
        // A click carries its own position, so the pointer is right even if no motion event came
        // before it.
        _hasMousePosition = true;
        _mousePosition = FromTopLeft(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
        const bool down = e.type == SDL_MOUSEBUTTONDOWN;
        HeldControl& h = _mouse[static_cast<std::size_t>(index)];
        if (down) h.Press();
        else h.Release();
        // Only the left button acts as a finger. It uses kMouseDevice with id 0, so it has the
        // same identity in down, move and up.
        if (index == 0 && mouseActsAsFinger) {
            if (down) FingerDown(kMouseDevice, 0, _mousePosition);
            else FingerUp(kMouseDevice, 0, _mousePosition);
        }
        return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // The reverse case: touches that SDL makes from the mouse are skipped, as
        // mouseActsAsFinger decides whether the mouse counts as a finger.
        if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return false;
        const Vec2 p = FromNormalised(e.tfinger.x, e.tfinger.y);
        if (e.type == SDL_FINGERDOWN) FingerDown(e.tfinger.touchId, e.tfinger.fingerId, p);
        else if (e.type == SDL_FINGERMOTION) FingerMove(e.tfinger.touchId, e.tfinger.fingerId, p);
        else FingerUp(e.tfinger.touchId, e.tfinger.fingerId, p);
        return true;
    }
    case SDL_CONTROLLERAXISMOTION: {
        // A pad without a slot gets one here; its controller pointer stays unset until a
        // device-added event fills it.
        Pad* pad = PadFor(e.caxis.which, true);
        if (!pad) return false;
        const float v = AxisValue(e.caxis.value);
        switch (e.caxis.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: pad->axes[static_cast<std::size_t>(GamepadAxis::LeftX)] = v; break;
        // The sign is flipped so that pushing the stick up gives a positive value, matching the
        // engine's y-up positions.
        case SDL_CONTROLLER_AXIS_LEFTY: pad->axes[static_cast<std::size_t>(GamepadAxis::LeftY)] = -v; break; // SDL: down +
        case SDL_CONTROLLER_AXIS_RIGHTX: pad->axes[static_cast<std::size_t>(GamepadAxis::RightX)] = v; break;
        case SDL_CONTROLLER_AXIS_RIGHTY: pad->axes[static_cast<std::size_t>(GamepadAxis::RightY)] = -v; break;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            // Triggers rest at 0 and have no negative side, so anything below is cut off.
            pad->axes[static_cast<std::size_t>(GamepadAxis::LeftTrigger)] = std::max(0.0f, v);
            break;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            pad->axes[static_cast<std::size_t>(GamepadAxis::RightTrigger)] = std::max(0.0f, v);
            break;
        default: return false;
        }
        return true;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        const int index = PadButtonIndex(e.cbutton.button);
        Pad* pad = PadFor(e.cbutton.which, true);
        if (index < 0 || !pad) return false;
        // Each pad keeps its own held state; Sample merges them, so releasing a button on one pad
        // doesn't release it on another.
        HeldControl& h = pad->buttons[static_cast<std::size_t>(index)];
        if (e.type == SDL_CONTROLLERBUTTONDOWN) h.Press();
        else h.Release();
        return true;
    }
    case SDL_CONTROLLERDEVICEADDED: {
        if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return true;
        // For an added device `which` is a device index, while later events carry the instance id.
        // The pad has to be opened to learn that id, under which its slot is filed.
        SDL_GameController* controller = SDL_GameControllerOpen(e.cdevice.which);
        if (!controller) return true;
        const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
        Pad* pad = PadFor(id, true);
        // SDL counts how often a controller is opened, so closing a duplicate gives back just the
        // extra reference and the slot's handle keeps working.
        if (!pad || pad->controller) {
            SDL_GameControllerClose(controller); // already open, or too many
            return true;
        }
        pad->controller = controller;
        return true;
    }
    case SDL_CONTROLLERDEVICEREMOVED: {
        // Here `which` is the instance id. No slot is created for an unknown pad, and a known one
        // is closed before its slot is reset for reuse.
        if (Pad* pad = PadFor(e.cdevice.which, false)) {
            if (pad->controller) SDL_GameControllerClose(pad->controller);
            *pad = Pad{};
        }
        return true;
    }
    case SDL_WINDOWEVENT:
        // Keeps the conversion of mouse and finger positions in step with the window.
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            SetScreenSize(e.window.data1, e.window.data2);
            return true;
        }
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            ReleaseEverything();
            return true;
        }
        return false;
    default: return false;
    }
}

// Copies the stored state out, then advances it. Each control is read before its AfterSample call,
// because that call may end a press released since the last sample. Controls are only set, never
// cleared, in `state`, so other sources' input survives.
void SdlInputSource::Sample(RawInputState& state) {
    for (int i = 0; i < kKeyCodeCount; ++i) {
        HeldControl& h = _keys[static_cast<std::size_t>(i)];
        if (h.held) state.keys[static_cast<std::size_t>(i)] = true;
        h.AfterSample();
    }
    for (int i = 0; i < RawInputState::kMouseButtonCount; ++i) {
        HeldControl& h = _mouse[static_cast<std::size_t>(i)];
        if (h.held) state.mouseButtons[static_cast<std::size_t>(i)] = true;
        h.AfterSample();
    }
    if (_hasMousePosition) {
        state.hasMousePosition = true;
        state.mousePosition = _mousePosition;
    }
    for (Pad& pad : _pads) {
        // Free slots have nothing to report.
        if (pad.instanceId < 0) continue;
        for (int i = 0; i < kGamepadAxisCount; ++i)
            state.MergeGamepadAxis(static_cast<GamepadAxis>(i), pad.axes[static_cast<std::size_t>(i)]);
        for (int i = 0; i < kGamepadButtonCount; ++i) {
            HeldControl& h = pad.buttons[static_cast<std::size_t>(i)];
            if (h.held) state.gamepadButtons[static_cast<std::size_t>(i)] = true;
            h.AfterSample();
        }
    }
    for (Finger& f : _fingers) {
        if (!f.inUse) continue;
        if (f.state.held) state.AddFinger(f.id, f.position);
        f.state.AfterSample();
        // Frees the slot of a finger lifted before this sample, now that it has been seen; its id
        // can then be given to a new finger.
        if (!f.state.held) f.inUse = false;
    }
}

} // namespace engine
