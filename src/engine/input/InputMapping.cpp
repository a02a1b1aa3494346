/*
 * Builds the table that ties devices to the names the game reads, and looks names up in it. The
 * From functions each make one binding: kind says which of the fields count, and the rest keep
 * their defaults. Defaults gathers these into axes, buttons and key aliases, then has
 * AddMenuButtons append the menu entries. A lookup turns a name into a position, which Input uses
 * as an index into its own state lists, so the order of the entries matters while those lists are
 * in use.
 */
#include "engine/input/InputMapping.h"

namespace engine {

ButtonBinding ButtonBinding::FromKey(KeyCode key) {
    ButtonBinding b;
    b.kind = Kind::Key;
    b.key = key;
    return b;
}

ButtonBinding ButtonBinding::FromMouse(int button) {
    ButtonBinding b;
    b.kind = Kind::MouseButton;
    b.mouseButton = button;
    return b;
}

ButtonBinding ButtonBinding::FromGamepad(GamepadButton button) {
    ButtonBinding b;
    b.kind = Kind::GamepadButton;
    b.gamepadButton = button;
    return b;
}

ButtonBinding ButtonBinding::FromGamepadAxis(GamepadAxis axis, float threshold) {
    ButtonBinding b;
    b.kind = Kind::GamepadAxis;
    b.gamepadAxis = axis;
    b.threshold = threshold;
    return b;
}

ButtonBinding ButtonBinding::FromVirtualButton(std::string name) {
    ButtonBinding b;
    b.kind = Kind::VirtualButton;
    b.virtualControl = std::move(name);
    return b;
}

// The negative key comes first: FromKeys(A, D) makes A pull the axis towards -1 and D towards 1.
AxisBinding AxisBinding::FromKeys(KeyCode negative, KeyCode positive) {
    AxisBinding b;
    b.kind = Kind::Keys;
    b.negativeKey = negative;
    b.positiveKey = positive;
    return b;
}

AxisBinding AxisBinding::FromGamepadButtons(GamepadButton negative, GamepadButton positive) {
    AxisBinding b;
    b.kind = Kind::GamepadButtons;
    b.negativeButton = negative;
    b.positiveButton = positive;
    return b;
}

// Defaults passes only the axis, so its sticks get the declared dead zone of 0.15 and are not
// inverted.
AxisBinding AxisBinding::FromGamepadAxis(GamepadAxis axis, float deadZone, bool invert) {
    AxisBinding b;
    b.kind = Kind::GamepadAxis;
    b.gamepadAxis = axis;
    b.deadZone = deadZone;
    b.invert = invert;
    return b;
}

// An on-screen stick has one name but needs two bindings, one per direction; FromVirtualStickY
// with the same name covers the other.
AxisBinding AxisBinding::FromVirtualStickX(std::string stick) {
    AxisBinding b;
    b.kind = Kind::VirtualStickX;
    b.virtualControl = std::move(stick);
    return b;
}

AxisBinding AxisBinding::FromVirtualStickY(std::string stick) {
    AxisBinding b;
    b.kind = Kind::VirtualStickY;
    b.virtualControl = std::move(stick);
    return b;
}

namespace {

// Appends to the table and leaves what is there, so these names must not already be in use:
// ButtonIndex would find the earlier entry.
void AddMenuButtons(InputMapping& m) {
    // A stick pushed past halfway counts as a press of that direction.
    constexpr float kStickPress = 0.5f;
    m.buttons.push_back({InputMapping::kUiSubmit,
                         {ButtonBinding::FromKey(KeyCode::Return), ButtonBinding::FromKey(KeyCode::KeypadEnter),
                          ButtonBinding::FromGamepad(GamepadButton::A)}});
    m.buttons.push_back({InputMapping::kUiCancel,
                         {ButtonBinding::FromKey(KeyCode::Escape), ButtonBinding::FromGamepad(GamepadButton::B)}});
    m.buttons.push_back({InputMapping::kUiUp,
                         {ButtonBinding::FromKey(KeyCode::UpArrow), ButtonBinding::FromGamepad(GamepadButton::DPadUp),
                          ButtonBinding::FromGamepadAxis(GamepadAxis::LeftY, kStickPress)}});
    // Sticks read +y as up, so down is LeftY at -0.5 or lower.
    m.buttons.push_back({InputMapping::kUiDown,
                         {ButtonBinding::FromKey(KeyCode::DownArrow),
                          ButtonBinding::FromGamepad(GamepadButton::DPadDown),
                          ButtonBinding::FromGamepadAxis(GamepadAxis::LeftY, -kStickPress)}});
    m.buttons.push_back({InputMapping::kUiLeft,
                         {ButtonBinding::FromKey(KeyCode::LeftArrow),
                          ButtonBinding::FromGamepad(GamepadButton::DPadLeft),
                          ButtonBinding::FromGamepadAxis(GamepadAxis::LeftX, -kStickPress)}});
    m.buttons.push_back({InputMapping::kUiRight,
                         {ButtonBinding::FromKey(KeyCode::RightArrow),
                          ButtonBinding::FromGamepad(GamepadButton::DPadRight),
                          ButtonBinding::FromGamepadAxis(GamepadAxis::LeftX, kStickPress)}});
}

} // namespace

InputMapping InputMapping::Defaults() {
    InputMapping m;
    // Only the name and the bindings are given, so gravity and sensitivity stay at 3 and snap
    // stays on.
    m.axes.push_back({"Horizontal",
                      {AxisBinding::FromKeys(KeyCode::A, KeyCode::D),
                       AxisBinding::FromKeys(KeyCode::LeftArrow, KeyCode::RightArrow),
                       AxisBinding::FromGamepadAxis(GamepadAxis::LeftX),
                       AxisBinding::FromGamepadButtons(GamepadButton::DPadLeft, GamepadButton::DPadRight),
                       AxisBinding::FromVirtualStickX(kStick)}});
    m.axes.push_back({"Vertical",
                      {AxisBinding::FromKeys(KeyCode::S, KeyCode::W),
                       AxisBinding::FromKeys(KeyCode::DownArrow, KeyCode::UpArrow),
                       AxisBinding::FromGamepadAxis(GamepadAxis::LeftY),
                       AxisBinding::FromGamepadButtons(GamepadButton::DPadDown, GamepadButton::DPadUp),
                       AxisBinding::FromVirtualStickY(kStick)}});
    // The trigger uses the default threshold, so it counts as pressed from 0.5, half of its 0..1
    // range.
    m.buttons.push_back({"Sprint",
                         {ButtonBinding::FromKey(KeyCode::LeftShift), ButtonBinding::FromKey(KeyCode::RightShift),
                          ButtonBinding::FromGamepadAxis(GamepadAxis::RightTrigger),
                          ButtonBinding::FromGamepad(GamepadButton::A),
                          ButtonBinding::FromVirtualButton(kSprintButton)}});
    m.buttons.push_back({"ShortPass/Press",
                         {ButtonBinding::FromKey(KeyCode::Space), ButtonBinding::FromGamepad(GamepadButton::X),
                          ButtonBinding::FromVirtualButton(kPassButton)}});
    // Aliases hang on a key code, not on a name, so code that asks for the key X also sees pad B.
    // The keyboard key itself needs no binding here.
    m.keyAliases.push_back({KeyCode::X, {ButtonBinding::FromGamepad(GamepadButton::B)}});
    m.keyAliases.push_back({KeyCode::N,
                            {ButtonBinding::FromGamepad(GamepadButton::Y),
                             ButtonBinding::FromVirtualButton(kLongPassButton)}});
    m.keyAliases.push_back({KeyCode::M,
                            {ButtonBinding::FromGamepad(GamepadButton::RightShoulder),
                             ButtonBinding::FromVirtualButton(kShotButton)}});
    m.keyAliases.push_back({KeyCode::Escape,
                            {ButtonBinding::FromGamepad(GamepadButton::Start),
                             ButtonBinding::FromGamepad(GamepadButton::Back)}});
    AddMenuButtons(m);
    return m;
}

// A linear search with an exact, case-sensitive match. The first of two equal names wins, and -1
// means not found.
int InputMapping::AxisIndex(std::string_view name) const {
    for (std::size_t i = 0; i < axes.size(); ++i)
        if (axes[i].name == name) return static_cast<int>(i);
    return -1;
}

int InputMapping::ButtonIndex(std::string_view name) const {
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i].name == name) return static_cast<int>(i);
    return -1;
}

// The pointer goes into the axes vector, so adding or removing axes can leave it dangling; look
// the axis up again after such a change.
AxisDefinition* InputMapping::FindAxis(std::string_view name) {
    const int i = AxisIndex(name);
    return i < 0 ? nullptr : &axes[static_cast<std::size_t>(i)];
}

// Valid only until buttons are added or removed, for the same reason.
ButtonDefinition* InputMapping::FindButton(std::string_view name) {
    const int i = ButtonIndex(name);
    return i < 0 ? nullptr : &buttons[static_cast<std::size_t>(i)];
}

} // namespace engine
