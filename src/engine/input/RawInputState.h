#pragma once
#include <array>
#include <string>
#include <string_view>

#include "engine/input/Gamepad.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Math.h"

namespace engine {

// What the devices report at one sampling moment, before the mapping table gives it names: held
// keys and buttons, analogue values, the mouse and the fingers. Every input source adds its devices
// into one of these each frame. Screen positions are pixels from the bottom-left corner, y up.
struct RawInputState {
    static constexpr int kMouseButtonCount = 3;
    static constexpr int kMaxTouches = 10;
    static constexpr int kMaxDirectValues = 8;

    struct Finger {
        int id = -1;
        Vec2 position{0.0f, 0.0f};
    };
    // A value given straight to a named axis or button (scripted input).
    struct DirectValue {
        std::string name;
        float value = 0.0f;
    };

    std::array<bool, kKeyCodeCount> keys{};
    std::array<bool, kMouseButtonCount> mouseButtons{};
    bool hasMousePosition = false;
    Vec2 mousePosition{0.0f, 0.0f};
    std::array<float, kGamepadAxisCount> gamepadAxes{};
    std::array<bool, kGamepadButtonCount> gamepadButtons{};
    std::array<Finger, kMaxTouches> fingers{};
    int fingerCount = 0;
    std::array<DirectValue, kMaxDirectValues> directAxes{};
    int directAxisCount = 0;
    std::array<DirectValue, kMaxDirectValues> directButtons{};
    int directButtonCount = 0;

    // Forgets everything (keeps the name strings' storage, so clearing never allocates).
    void Clear();

    bool Key(KeyCode key) const { return IsValidKey(key) && keys[static_cast<std::size_t>(key)]; }
    void SetKey(KeyCode key, bool held) {
        if (IsValidKey(key)) keys[static_cast<std::size_t>(key)] = held;
    }
    float Axis(GamepadAxis axis) const { return gamepadAxes[static_cast<std::size_t>(axis)]; }
    bool Button(GamepadButton button) const { return gamepadButtons[static_cast<std::size_t>(button)]; }

    // Adds a finger; false when the screen is already full of fingers.
    bool AddFinger(int id, Vec2 position);
    // Merges analogue values by keeping the one farthest from rest.
    void MergeGamepadAxis(GamepadAxis axis, float value);
    void AddDirectAxis(std::string_view name, float value);
    void AddDirectButton(std::string_view name);
    // The strongest direct value for `name`, or 0.
    float DirectAxis(std::string_view name) const;
    bool DirectButton(std::string_view name) const;
};

} // namespace engine
