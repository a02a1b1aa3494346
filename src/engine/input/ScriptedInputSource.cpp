/*
 * Plays the part of a device whose state is set by calls or by scheduled actions. Setters change
 * stored state, and Sample first runs the actions due for this sample, then copies the state out,
 * and last lets go of whatever was released before it had been seen. Values persist from sample to
 * sample until changed, so a hold lasts until its release.
 */
#include "engine/input/ScriptedInputSource.h"

#include <algorithm>

namespace engine {

void ScriptedInputSource::HoldKey(KeyCode key) {
    if (IsValidKey(key)) _keys[static_cast<std::size_t>(key)].Press();
}

void ScriptedInputSource::ReleaseKey(KeyCode key) {
    if (IsValidKey(key)) _keys[static_cast<std::size_t>(key)].Release();
}

void ScriptedInputSource::HoldMouseButton(int button) {
    if (button >= 0 && button < RawInputState::kMouseButtonCount) _mouse[static_cast<std::size_t>(button)].Press();
}

void ScriptedInputSource::ReleaseMouseButton(int button) {
    if (button >= 0 && button < RawInputState::kMouseButtonCount) _mouse[static_cast<std::size_t>(button)].Release();
}

void ScriptedInputSource::SetMousePosition(Vec2 position) {
    _hasMousePosition = true;
    _mousePosition = position;
}

void ScriptedInputSource::SetGamepadAxis(GamepadAxis axis, float value) {
    // Limited to the range a real stick reports; SetAxis, by contrast, stores its value as given.
    _axes[static_cast<std::size_t>(axis)] = std::clamp(value, -1.0f, 1.0f);
}

void ScriptedInputSource::HoldGamepadButton(GamepadButton button) { _padButtons[static_cast<std::size_t>(button)].Press(); }

void ScriptedInputSource::ReleaseGamepadButton(GamepadButton button) {
    _padButtons[static_cast<std::size_t>(button)].Release();
}

void ScriptedInputSource::BeginTouch(int fingerId, Vec2 position) {
    // Beginning a touch that is already known moves it and cancels a pending end, so one id never
    // has two entries.
    for (Finger& f : _fingers)
        if (f.id == fingerId) {
            f.position = position;
            f.ending = false;
            return;
        }
    _fingers.push_back({fingerId, position});
}

void ScriptedInputSource::MoveTouch(int fingerId, Vec2 position) {
    for (Finger& f : _fingers)
        if (f.id == fingerId) f.position = position;
}

void ScriptedInputSource::EndTouch(int fingerId) {
    for (Finger& f : _fingers)
        if (f.id == fingerId) f.ending = true;
    // A finger never sampled stays for one sample; the others lift now.
    _fingers.erase(std::remove_if(_fingers.begin(), _fingers.end(), [](const Finger& f) { return f.ending && f.sampled; }),
                   _fingers.end());
}

void ScriptedInputSource::SetAxis(const std::string& name, float value) {
    for (auto& [n, v] : _namedAxes)
        if (n == name) {
            v = value;
            return;
        }
    // The entry is reported in each later sample until ReleaseAll clears it; setting 0 leaves it
    // in the list at rest.
    _namedAxes.emplace_back(name, value);
}

void ScriptedInputSource::HoldButton(const std::string& name) {
    for (auto& [n, h] : _namedButtons)
        if (n == name) {
            h.Press();
            return;
        }
    _namedButtons.emplace_back(name, HeldControl{});
    _namedButtons.back().second.Press();
}

void ScriptedInputSource::ReleaseButton(const std::string& name) {
    // The entry stays after release, because the press may still have to be seen by the next
    // sample. Unknown names are ignored.
    for (auto& [n, h] : _namedButtons)
        if (n == name) h.Release();
}

void ScriptedInputSource::ReleaseAll() {
    for (HeldControl& h : _keys) h.Release();
    for (HeldControl& h : _mouse) h.Release();
    for (HeldControl& h : _padButtons) h.Release();
    for (auto& [n, h] : _namedButtons) h.Release();
    _axes.fill(0.0f);
    _namedAxes.clear();
    // The ids are copied first because EndTouch erases from _fingers, which would break a loop
    // running over it.
    std::vector<int> ids;
    for (const Finger& f : _fingers) ids.push_back(f.id);
    for (int id : ids) EndTouch(id);
}

void ScriptedInputSource::At(int sampleIndex, std::function<void(ScriptedInputSource&)> action) {
    // Stored as an absolute sample number: after 5 samples, an index of 2 is stored as 7 and runs
    // when _samples reaches 7. A negative index lies in the past and never runs.
    _script.emplace_back(_samples + sampleIndex, std::move(action));
}

void ScriptedInputSource::Sample(RawInputState& state) {
    // Actions run before anything is copied, so what they press shows in this same sample. Entries
    // stay in the list but match once, as _samples only grows.
    for (auto& [when, action] : _script)
        if (when == _samples && action) action(*this);

    // Held controls are only ever set to true here, never to false, so keys reported by another
    // source survive.
    for (int i = 0; i < kKeyCodeCount; ++i)
        if (_keys[static_cast<std::size_t>(i)].held) state.keys[static_cast<std::size_t>(i)] = true;
    for (int i = 0; i < RawInputState::kMouseButtonCount; ++i)
        if (_mouse[static_cast<std::size_t>(i)].held) state.mouseButtons[static_cast<std::size_t>(i)] = true;
    if (_hasMousePosition) {
        state.hasMousePosition = true;
        // Replaces a position given by a source sampled earlier; pointer positions aren't merged.
        state.mousePosition = _mousePosition;
    }
    for (int i = 0; i < kGamepadAxisCount; ++i)
        state.MergeGamepadAxis(static_cast<GamepadAxis>(i), _axes[static_cast<std::size_t>(i)]);
    for (int i = 0; i < kGamepadButtonCount; ++i)
        if (_padButtons[static_cast<std::size_t>(i)].held) state.gamepadButtons[static_cast<std::size_t>(i)] = true;
    for (Finger& f : _fingers) {
        state.AddFinger(f.id, f.position);
        // From now on EndTouch may remove this finger at once, since it has been reported.
        f.sampled = true;
    }
    for (const auto& [name, value] : _namedAxes) state.AddDirectAxis(name, value);
    for (const auto& [name, held] : _namedButtons)
        if (held.held) state.AddDirectButton(name);

    // Must follow the copying above; this is where a control released before the sample stops
    // being held.
    for (HeldControl& h : _keys) h.AfterSample();
    for (HeldControl& h : _mouse) h.AfterSample();
    for (HeldControl& h : _padButtons) h.AfterSample();
    for (auto& [n, h] : _namedButtons) h.AfterSample();
    // Drops the fingers that ended before they were ever sampled, now that they have been reported
    // once.
    _fingers.erase(std::remove_if(_fingers.begin(), _fingers.end(), [](const Finger& f) { return f.ending; }),
                   _fingers.end());
    ++_samples;
}

} // namespace engine
