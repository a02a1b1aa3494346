#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Gamepad.h"
#include "engine/input/KeyCode.h"

namespace engine {

// One thing that can hold a named button (or a key code) down.
struct ButtonBinding {
    enum class Kind { Key, MouseButton, GamepadButton, GamepadAxis, VirtualButton };
    Kind kind = Kind::Key;
    KeyCode key = KeyCode::None;
    int mouseButton = 0;
    GamepadButton gamepadButton = GamepadButton::A;
    GamepadAxis gamepadAxis = GamepadAxis::RightTrigger;
    float threshold = 0.5f;     // an axis counts as pressed at or beyond this
    std::string virtualControl; // name of an on-screen button

    static ButtonBinding FromKey(KeyCode key);
    static ButtonBinding FromMouse(int button);
    static ButtonBinding FromGamepad(GamepadButton button);
    static ButtonBinding FromGamepadAxis(GamepadAxis axis, float threshold = 0.5f);
    static ButtonBinding FromVirtualButton(std::string name);
};

// One thing that moves a named axis.
struct AxisBinding {
    enum class Kind { Keys, GamepadButtons, GamepadAxis, VirtualStickX, VirtualStickY };
    Kind kind = Kind::Keys;
    KeyCode negativeKey = KeyCode::None, positiveKey = KeyCode::None;
    GamepadButton negativeButton = GamepadButton::DPadLeft, positiveButton = GamepadButton::DPadRight;
    GamepadAxis gamepadAxis = GamepadAxis::LeftX;
    float deadZone = 0.0f; // analogue values within it read 0; the rest is rescaled to reach 1
    bool invert = false;
    std::string virtualControl; // name of an on-screen stick

    static AxisBinding FromKeys(KeyCode negative, KeyCode positive);
    static AxisBinding FromGamepadButtons(GamepadButton negative, GamepadButton positive);
    static AxisBinding FromGamepadAxis(GamepadAxis axis, float deadZone = 0.15f, bool invert = false);
    static AxisBinding FromVirtualStickX(std::string stick);
    static AxisBinding FromVirtualStickY(std::string stick);

    bool digital() const { return kind == Kind::Keys || kind == Kind::GamepadButtons; }
};

// A named axis. Digital bindings (keys, pad buttons) are smoothed for GetAxis the classic way: the
// value moves towards the pressed direction at `sensitivity` per second and back to rest at
// `gravity` per second, jumping through 0 on a reversal when `snap` is set. Analogue bindings are
// passed through as they are. Where several bindings move at once the one farthest from 0 wins.
struct AxisDefinition {
    std::string name;
    std::vector<AxisBinding> bindings;
    float gravity = 3.0f;
    float sensitivity = 3.0f;
    bool snap = true;
};

struct ButtonDefinition {
    std::string name;
    std::vector<ButtonBinding> bindings;
};

// Extra ways to press a key code (a pad button, an on-screen button): GetKey and its edges read the
// key as held while the keyboard key or any of these is.
struct KeyAlias {
    KeyCode key = KeyCode::None;
    std::vector<ButtonBinding> bindings;
};

// The one table from devices to the names the game reads. It is plain data: the game may edit it at
// any time; the change applies from the next frame.
class InputMapping {
public:
    // Names of the default on-screen controls.
    static constexpr const char* kStick = "Stick";
    static constexpr const char* kSprintButton = "SprintButton";
    static constexpr const char* kPassButton = "PassButton";
    static constexpr const char* kLongPassButton = "LongPassButton";
    static constexpr const char* kShotButton = "ShotButton";
    // Buttons the menus read: press the focused widget, go back, move the focus.
    static constexpr const char* kUiSubmit = "UI Submit";
    static constexpr const char* kUiCancel = "UI Cancel";
    static constexpr const char* kUiUp = "UI Up";
    static constexpr const char* kUiDown = "UI Down";
    static constexpr const char* kUiLeft = "UI Left";
    static constexpr const char* kUiRight = "UI Right";

    std::vector<AxisDefinition> axes;
    std::vector<ButtonDefinition> buttons;
    std::vector<KeyAlias> keyAliases;

    // "Horizontal" and "Vertical" (WASD, arrows, left stick, d-pad, on-screen stick), "Sprint",
    // "ShortPass/Press", X / N / M also from pad B / Y / right shoulder and on-screen buttons, and
    // Escape also from the pad's Start and Back; and the menu buttons: submit from Return, keypad Enter
    // and pad A, cancel from Escape and pad B, focus moves from the arrows, the d-pad and the left
    // stick. The menu buttons share keys and pad buttons with the match's, which is safe because a
    // screen shown during play has nothing to focus and no back widget.
    static InputMapping Defaults();

    int AxisIndex(std::string_view name) const;
    int ButtonIndex(std::string_view name) const;
    AxisDefinition* FindAxis(std::string_view name);
    ButtonDefinition* FindButton(std::string_view name);
};

} // namespace engine
