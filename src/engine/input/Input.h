#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputMapping.h"
#include "engine/input/KeyCode.h"
#include "engine/input/RawInputState.h"
#include "engine/input/Touch.h"
#include "engine/math/Math.h"

namespace engine {

// What the player is doing this frame, read by name. The InputSystem fills it once per frame before
// anything else runs, so a key or button is "down" (or "up") in exactly one frame, and held in every
// frame between. Screen positions are pixels from the bottom-left corner of the screen, y up.
//
// Fingers double as the mouse: while a finger is down, mouse button 0 reads as held and the pointer
// follows the first finger (unless a real mouse reports its own position).
class Input {
public:
    // Smoothed value in -1..1 (see AxisDefinition). An unknown name reads 0, with one warning.
    static float GetAxis(std::string_view axisName);
    // The same without smoothing: -1, 0 or 1 from keys, the analogue value from sticks.
    static float GetAxisRaw(std::string_view axisName);
    static bool GetButton(std::string_view buttonName);
    static bool GetButtonDown(std::string_view buttonName);
    static bool GetButtonUp(std::string_view buttonName);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // True while any key or mouse button is held; anyKeyDown in the frame one went down.
    static bool anyKey();
    static bool anyKeyDown();

    // Fingers down this frame, plus the ones that lifted this frame (phase Ended).
    static int touchCount();
    // Throws std::out_of_range outside [0, touchCount()).
    static Touch GetTouch(int index);

    // Buttons 0 (left / primary), 1 (right), 2 (middle); others read false.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // z is always 0.
    static Vec3 mousePosition();

    // The mapping table in use; edits apply from the next frame.
    static InputMapping& mapping();
    static void SetMapping(InputMapping mapping);
    // Forgets every held key, button, finger and smoothed value (the mapping stays).
    static void ResetState();

private:
    friend class InputSystem;
    static constexpr int kMaxReportedTouches = RawInputState::kMaxTouches * 2;

    struct AxisState {
        float raw = 0.0f;
        float smoothed = 0.0f;
        float keySmoothed = 0.0f; // the digital bindings after gravity and sensitivity
    };
    struct ButtonState {
        bool held = false, down = false, up = false;
    };
    struct State {
        InputMapping mapping = InputMapping::Defaults();
        std::array<bool, kKeyCodeCount> keys{}, previousKeys{};
        std::array<bool, RawInputState::kMouseButtonCount> mouse{}, previousMouse{};
        Vec2 mousePosition{0.0f, 0.0f};
        std::array<Touch, kMaxReportedTouches> touches{};
        int touchCount = 0;
        std::vector<AxisState> axes;
        std::vector<ButtonState> buttons;
        std::vector<std::string> warnedNames;
    };
    static State& state();
    static const AxisState* FindAxis(std::string_view name);
    static const ButtonState* FindButton(std::string_view name);
    static void WarnUnknown(const char* what, std::string_view name);
};

} // namespace engine
