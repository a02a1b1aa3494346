/*
 * Answers input queries from one shared State and reads no device itself. Named axes and buttons
 * go through the mapping: the name gives an index, and that index picks the entry in a parallel
 * list of sampled values. Keys and mouse buttons are indexed directly, and their down and up edges
 * come from comparing the current sample with the previous one.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"

namespace engine {

Input::State& Input::state() {
    static State s;
    return s;
}

void Input::WarnUnknown(const char* what, std::string_view name) {
    auto& warned = state().warnedNames;
    // Without this a query made every frame would log every frame. Axes and buttons share the one
    // list.
    if (std::find(warned.begin(), warned.end(), name) != warned.end()) return;
    warned.emplace_back(name);
    Debug::LogWarning(std::string("Input ") + what + " \"" + std::string(name) + "\" is not set up");
}

const Input::AxisState* Input::FindAxis(std::string_view name) {
    State& s = state();
    const int i = s.mapping.AxisIndex(name);
    if (i < 0) {
        WarnUnknown("axis", name);
        return nullptr;
    }
    // The mapping can be edited before the state list is sized to match: an axis appended as index
    // 2 while only 2 states exist gives null, so it reads 0 without a warning.
    return static_cast<std::size_t>(i) < s.axes.size() ? &s.axes[static_cast<std::size_t>(i)] : nullptr;
}

const Input::ButtonState* Input::FindButton(std::string_view name) {
    State& s = state();
    const int i = s.mapping.ButtonIndex(name);
    if (i < 0) {
        WarnUnknown("button", name);
        return nullptr;
    }
    return static_cast<std::size_t>(i) < s.buttons.size() ? &s.buttons[static_cast<std::size_t>(i)] : nullptr;
}

float Input::GetAxis(std::string_view axisName) {
    const AxisState* a = FindAxis(axisName);
    return a ? a->smoothed : 0.0f;
}

float Input::GetAxisRaw(std::string_view axisName) {
    const AxisState* a = FindAxis(axisName);
    return a ? a->raw : 0.0f;
}

bool Input::GetButton(std::string_view buttonName) {
    const ButtonState* b = FindButton(buttonName);
    return b && b->held;
}

bool Input::GetButtonDown(std::string_view buttonName) {
    const ButtonState* b = FindButton(buttonName);
    return b && b->down;
}

bool Input::GetButtonUp(std::string_view buttonName) {
    const ButtonState* b = FindButton(buttonName);
    return b && b->up;
}

bool Input::GetKey(KeyCode key) { return IsValidKey(key) && state().keys[static_cast<std::size_t>(key)]; }

bool Input::GetKeyDown(KeyCode key) {
    if (!IsValidKey(key)) return false;
    const auto i = static_cast<std::size_t>(key);
    // An edge needs both samples: held now and not before. A key held for three samples is down
    // only in the first.
    return state().keys[i] && !state().previousKeys[i];
}

bool Input::GetKeyUp(KeyCode key) {
    if (!IsValidKey(key)) return false;
    const auto i = static_cast<std::size_t>(key);
    return !state().keys[i] && state().previousKeys[i];
}

bool Input::anyKey() {
    const State& s = state();
    return std::find(s.keys.begin(), s.keys.end(), true) != s.keys.end() ||
           std::find(s.mouse.begin(), s.mouse.end(), true) != s.mouse.end();
}

bool Input::anyKeyDown() {
    const State& s = state();
    // Keys are compared one by one, so a second key pressed while another is held still counts.
    for (std::size_t i = 0; i < s.keys.size(); ++i)
        if (s.keys[i] && !s.previousKeys[i]) return true;
    for (std::size_t i = 0; i < s.mouse.size(); ++i)
        if (s.mouse[i] && !s.previousMouse[i]) return true;
    return false;
}

int Input::touchCount() { return state().touchCount; }

Touch Input::GetTouch(int index) {
    const State& s = state();
    // The touches array has a fixed size; only its first touchCount entries are current.
    if (index < 0 || index >= s.touchCount)
        throw std::out_of_range("Input.GetTouch: index " + std::to_string(index) + " is out of range (touchCount " +
                                std::to_string(s.touchCount) + ")");
    return s.touches[static_cast<std::size_t>(index)];
}

bool Input::GetMouseButton(int button) {
    return button >= 0 && button < RawInputState::kMouseButtonCount && state().mouse[static_cast<std::size_t>(button)];
}

bool Input::GetMouseButtonDown(int button) {
    if (button < 0 || button >= RawInputState::kMouseButtonCount) return false;
    const auto i = static_cast<std::size_t>(button);
    return state().mouse[i] && !state().previousMouse[i];
}

bool Input::GetMouseButtonUp(int button) {
    if (button < 0 || button >= RawInputState::kMouseButtonCount) return false;
    const auto i = static_cast<std::size_t>(button);
    return !state().mouse[i] && state().previousMouse[i];
}

Vec3 Input::mousePosition() {
    const Vec2 p = state().mousePosition;
    return {p.x, p.y, 0.0f};
}

InputMapping& Input::mapping() { return state().mapping; }

void Input::SetMapping(InputMapping mapping) { state().mapping = std::move(mapping); }

void Input::ResetState() {
    State& s = state();
    // Assigning a fresh State would put the default mapping back, so the current one is moved out
    // first. The state lists come back empty, so named reads give 0 or false until they are filled
    // again, and unknown names are warned about anew.
    InputMapping keep = std::move(s.mapping);
    s = State{};
    s.mapping = std::move(keep);
}

} // namespace engine
