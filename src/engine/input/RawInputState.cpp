/*
 * Collects what several sources report for one frame, merging overlapping reports so that the
 * order of sources rarely matters. Fingers and direct values sit in fixed arrays with a count, and
 * entries past the count are stale and must not be read.
 */
#include "engine/input/RawInputState.h"

#include <cmath>

namespace engine {

void RawInputState::Clear() {
    keys.fill(false);
    mouseButtons.fill(false);
    hasMousePosition = false;
    mousePosition = {0.0f, 0.0f};
    gamepadAxes.fill(0.0f);
    gamepadButtons.fill(false);
    // Resetting the counts is enough to empty these tables; the old entries stay in place until
    // overwritten.
    fingerCount = 0;
    directAxisCount = 0;
    directButtonCount = 0;
}

bool RawInputState::AddFinger(int id, Vec2 position) {
    if (fingerCount >= kMaxTouches) return false;
    fingers[static_cast<std::size_t>(fingerCount++)] = {id, position};
    return true;
}

void RawInputState::MergeGamepadAxis(GamepadAxis axis, float value) {
    float& current = gamepadAxes[static_cast<std::size_t>(axis)];
    // Merging 0.3 and then -0.8 leaves -0.8, sign included. On equal strength the first value
    // stays.
    if (std::fabs(value) > std::fabs(current)) current = value;
}

void RawInputState::AddDirectAxis(std::string_view name, float value) {
    // Known names are looked up before the capacity check, so a full table can still strengthen an
    // entry it already has.
    for (int i = 0; i < directAxisCount; ++i) {
        DirectValue& d = directAxes[static_cast<std::size_t>(i)];
        if (d.name == name) {
            if (std::fabs(value) > std::fabs(d.value)) d.value = value;
            return;
        }
    }
    if (directAxisCount >= kMaxDirectValues) return;
    DirectValue& d = directAxes[static_cast<std::size_t>(directAxisCount++)];
    d.name.assign(name);
    // The slot may hold a value from an earlier frame, so it is overwritten, not merged.
    d.value = value;
}

void RawInputState::AddDirectButton(std::string_view name) {
    // A name already present is skipped, so repeats don't use up slots. New names beyond the limit
    // are dropped silently.
    if (DirectButton(name) || directButtonCount >= kMaxDirectValues) return;
    DirectValue& d = directButtons[static_cast<std::size_t>(directButtonCount++)];
    d.name.assign(name);
    d.value = 1.0f;
}

float RawInputState::DirectAxis(std::string_view name) const {
    for (int i = 0; i < directAxisCount; ++i)
        if (directAxes[static_cast<std::size_t>(i)].name == name) return directAxes[static_cast<std::size_t>(i)].value;
    return 0.0f;
}

bool RawInputState::DirectButton(std::string_view name) const {
    for (int i = 0; i < directButtonCount; ++i)
        if (directButtons[static_cast<std::size_t>(i)].name == name) return true;
    return false;
}

} // namespace engine
