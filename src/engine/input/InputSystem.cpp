/*
 * Turns one frame's raw device readings into the state that game code reads through Input.
 * SampleInput clears the raw record, lets each source add to it, and then runs the resolve steps
 * in a fixed order, because later steps read what earlier ones wrote: the mouse follows the
 * resolved touches, and aliases and buttons read the resolved mouse. The results live in
 * Input::state(), which also carries values from one frame to the next, so edges, touch phases and
 * axis smoothing depend on one call per frame.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/input/VirtualButton.h"
#include "engine/input/VirtualStick.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// Several on-screen buttons may share a control name; one held button is enough.
bool VirtualButtonHeld(const std::string& name) {
    for (const VirtualButton* b : VirtualButton::Active())
        if (b->held() && b->controlName == name) return true;
    return false;
}

// The largest deflection among active sticks of this name wins, so a stick at rest can't cancel
// one in use. Values 0.2 and -0.7 give -0.7; with no matching stick the result is 0.
float VirtualStickValue(const std::string& name, bool vertical) {
    float best = 0.0f;
    for (const VirtualStick* s : VirtualStick::Active()) {
        if (s->controlName != name) continue;
        const float v = vertical ? s->value().y : s->value().x;
        if (std::fabs(v) > std::fabs(best)) best = v;
    }
    return best;
}

using MouseButtons = std::array<bool, RawInputState::kMouseButtonCount>;

// `mouse` is passed apart from `raw` because ResolveMouse may have pressed button 0 for a finger,
// which the raw record doesn't show.
bool BindingHeld(const ButtonBinding& b, const RawInputState& raw, const MouseButtons& mouse) {
    switch (b.kind) {
    case ButtonBinding::Kind::Key: return raw.Key(b.key);
    case ButtonBinding::Kind::MouseButton:
        return b.mouseButton >= 0 && b.mouseButton < RawInputState::kMouseButtonCount &&
               mouse[static_cast<std::size_t>(b.mouseButton)];
    case ButtonBinding::Kind::GamepadButton: return raw.Button(b.gamepadButton);
    case ButtonBinding::Kind::GamepadAxis: {
        const float v = raw.Axis(b.gamepadAxis);
        // The threshold's sign picks the direction: 0.5 is met by 0.7, and -0.5 by -0.7 but not by
        // 0.7.
        return b.threshold >= 0.0f ? v >= b.threshold : v <= b.threshold;
    }
    case ButtonBinding::Kind::VirtualButton: return VirtualButtonHeld(b.virtualControl);
    }
    return false;
}

bool AnyHeld(const std::vector<ButtonBinding>& bindings, const RawInputState& raw, const MouseButtons& mouse) {
    return std::any_of(bindings.begin(), bindings.end(),
                       [&](const ButtonBinding& b) { return BindingHeld(b, raw, mouse); });
}

// Opposite inputs cancel: both held gives 1 - 1 = 0, the same as neither.
float Pair(bool negative, bool positive) { return (positive ? 1.0f : 0.0f) - (negative ? 1.0f : 0.0f); }

float ApplyDeadZone(float v, float deadZone) {
    const float magnitude = std::fabs(v);
    if (magnitude <= deadZone) return 0.0f;
    if (deadZone <= 0.0f) return std::clamp(v, -1.0f, 1.0f);
    // Rescales what lies beyond the dead zone so the output grows from 0 instead of jumping. With
    // a dead zone of 0.2, an input of 0.6 gives 0.4 / 0.8 = 0.5, and full deflection still gives
    // 1.
    const float scaled = std::min(1.0f, (magnitude - deadZone) / (1.0f - deadZone));
    return std::copysign(scaled, v);
}

float BindingValue(const AxisBinding& b, const RawInputState& raw) {
    float v = 0.0f;
    switch (b.kind) {
    case AxisBinding::Kind::Keys: v = Pair(raw.Key(b.negativeKey), raw.Key(b.positiveKey)); break;
    case AxisBinding::Kind::GamepadButtons: v = Pair(raw.Button(b.negativeButton), raw.Button(b.positiveButton)); break;
    case AxisBinding::Kind::GamepadAxis: v = ApplyDeadZone(raw.Axis(b.gamepadAxis), b.deadZone); break;
    case AxisBinding::Kind::VirtualStickX: v = ApplyDeadZone(VirtualStickValue(b.virtualControl, false), b.deadZone); break;
    case AxisBinding::Kind::VirtualStickY: v = ApplyDeadZone(VirtualStickValue(b.virtualControl, true), b.deadZone); break;
    }
    return b.invert ? -v : v;
}

// On equal strength the first argument stays, so of two opposite bindings of equal size the
// earlier in the list wins.
float Stronger(float a, float b) { return std::fabs(b) > std::fabs(a) ? b : a; }

// Lands exactly on a target within reach, so it can't overshoot: from 0.9 towards 1 with a step of
// 0.2 gives 1, not 1.1.
float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + std::copysign(maxDelta, target - current);
}

} // namespace

InputSystem::~InputSystem() {
    Runtime::RemoveSystem(this);
    Input::ResetState();
}

void InputSystem::AddSource(InputSource* source) {
    // A source listed twice would be sampled twice in one frame, so repeats are ignored, as is
    // null.
    if (source && std::find(_sources.begin(), _sources.end(), source) == _sources.end()) _sources.push_back(source);
}

void InputSystem::RemoveSource(InputSource* source) {
    _sources.erase(std::remove(_sources.begin(), _sources.end(), source), _sources.end());
}

void InputSystem::SampleInput() {
    _raw.Clear();
    for (InputSource* source : _sources) source->Sample(_raw);
    ResolveFingers();
    ResolveMouse();
    // Must run before keys, axes and buttons are resolved, since their bindings may read the
    // on-screen controls updated here.
    TrackVirtualControls();
    ResolveKeys();
    ResolveAxes(Time::unscaledDeltaTime);
    ResolveButtons();
}

void InputSystem::ResolveFingers() {
    auto& s = Input::state();
    // Copied, because s.touches is overwritten below while the old entries are still being looked
    // up.
    const auto previous = s.touches;
    const int previousCount = s.touchCount;
    // Skips entries that are no longer active, so a finger id that ended last frame and is down
    // again starts as Began, not Moved.
    auto findPrevious = [&](int id) -> const Touch* {
        for (int i = 0; i < previousCount; ++i)
            if (previous[static_cast<std::size_t>(i)].fingerId == id && previous[static_cast<std::size_t>(i)].active())
                return &previous[static_cast<std::size_t>(i)];
        return nullptr;
    };

    int count = 0;
    for (int i = 0; i < _raw.fingerCount; ++i) {
        const RawInputState::Finger& f = _raw.fingers[static_cast<std::size_t>(i)];
        Touch t;
        t.fingerId = f.id;
        t.position = f.position;
        if (const Touch* before = findPrevious(f.id)) {
            t.deltaPosition = f.position - before->position;
            t.phase = t.deltaPosition == Vec2{0.0f, 0.0f} ? TouchPhase::Stationary : TouchPhase::Moved;
        } else {
            t.phase = TouchPhase::Began;
        }
        s.touches[static_cast<std::size_t>(count++)] = t;
    }
    // Fingers that were down last frame and are gone now are reported once more as ended.
    for (int i = 0; i < previousCount; ++i) {
        const Touch& before = previous[static_cast<std::size_t>(i)];
        if (!before.active()) continue;
        bool stillDown = false;
        for (int j = 0; j < _raw.fingerCount; ++j) stillDown |= _raw.fingers[static_cast<std::size_t>(j)].id == before.fingerId;
        // Live fingers were written first, so when the table is full it is ended touches that get
        // dropped.
        if (stillDown || count >= Input::kMaxReportedTouches) continue;
        // An ended touch keeps the last position known while the finger was down.
        Touch ended = before;
        ended.deltaPosition = {0.0f, 0.0f};
        ended.phase = TouchPhase::Ended;
        s.touches[static_cast<std::size_t>(count++)] = ended;
    }
    s.touchCount = count;
}

void InputSystem::ResolveMouse() {
    auto& s = Input::state();
    s.previousMouse = s.mouse;
    s.mouse = _raw.mouseButtons;
    const Touch* firstFinger = nullptr;
    for (int i = 0; i < s.touchCount && !firstFinger; ++i)
        if (s.touches[static_cast<std::size_t>(i)].active()) firstFinger = &s.touches[static_cast<std::size_t>(i)];
    // The first active touch also presses button 0, so mouse-driven code responds to touch. This
    // changes s.mouse only; _raw keeps what the devices reported.
    if (firstFinger) s.mouse[0] = true;
    // A reported pointer position wins over the finger's. With neither, the last position stays.
    if (_raw.hasMousePosition) s.mousePosition = _raw.mousePosition;
    else if (firstFinger) s.mousePosition = firstFinger->position;
}

void InputSystem::TrackVirtualControls() {
    const auto& s = Input::state();
    const std::span<const Touch> touches(s.touches.data(), static_cast<std::size_t>(s.touchCount));
    std::array<int, Input::kMaxReportedTouches> claimed{};
    std::size_t claimedCount = 0;
    // Sticks track first, because the ids of the fingers they hold are then handed to the buttons.
    for (VirtualStick* stick : VirtualStick::Active()) {
        stick->Track(touches);
        if (stick->engaged() && claimedCount < claimed.size()) claimed[claimedCount++] = stick->fingerId();
    }
    for (VirtualButton* button : VirtualButton::Active())
        button->Track(touches, std::span<const int>(claimed.data(), claimedCount));
}

void InputSystem::ResolveKeys() {
    auto& s = Input::state();
    s.previousKeys = s.keys;
    s.keys = _raw.keys;
    // Aliases are tested against _raw, not s.keys, so one alias can't trigger another and their
    // order doesn't matter.
    for (const KeyAlias& alias : s.mapping.keyAliases)
        if (IsValidKey(alias.key) && AnyHeld(alias.bindings, _raw, s.mouse)) s.keys[static_cast<std::size_t>(alias.key)] = true;
}

void InputSystem::ResolveAxes(float frameSeconds) {
    auto& s = Input::state();
    // States match definitions by index; resizing keeps the smoothing of the entries that remain.
    s.axes.resize(s.mapping.axes.size());
    for (std::size_t i = 0; i < s.mapping.axes.size(); ++i) {
        const AxisDefinition& def = s.mapping.axes[i];
        Input::AxisState& a = s.axes[i];
        float digital = 0.0f;
        // A directly driven value competes with the analogue bindings. It may lie outside -1..1,
        // hence the clamp after the loop.
        float analogue = _raw.DirectAxis(def.name);
        for (const AxisBinding& b : def.bindings) {
            if (b.digital()) digital = Stronger(digital, BindingValue(b, _raw));
            else analogue = Stronger(analogue, BindingValue(b, _raw));
        }
        analogue = std::clamp(analogue, -1.0f, 1.0f);

        if (digital != 0.0f) {
            // Snap drops the old direction at once. From 0.5 with -1 held and a step of 0.3, the
            // value goes to -0.3; without snap it goes to 0.2.
            if (def.snap && a.keySmoothed != 0.0f && std::signbit(a.keySmoothed) != std::signbit(digital))
                a.keySmoothed = 0.0f;
            a.keySmoothed = MoveTowards(a.keySmoothed, digital, def.sensitivity * frameSeconds);
        } else {
            // Also reached when opposite keys cancel out, so the value then falls back to rest at
            // the gravity rate.
            a.keySmoothed = MoveTowards(a.keySmoothed, 0.0f, def.gravity * frameSeconds);
        }
        a.raw = Stronger(digital, analogue);
        // Easing applies to digital input alone; analogue values pass through as they are.
        a.smoothed = Stronger(a.keySmoothed, analogue);
    }
}

void InputSystem::ResolveButtons() {
    auto& s = Input::state();
    s.buttons.resize(s.mapping.buttons.size());
    for (std::size_t i = 0; i < s.mapping.buttons.size(); ++i) {
        const ButtonDefinition& def = s.mapping.buttons[i];
        Input::ButtonState& b = s.buttons[i];
        // Read before the overwrite below, since down and up are measured against it. Held states
        // of no, yes, yes, no give down on the second frame and up on the fourth.
        const bool wasHeld = b.held;
        b.held = _raw.DirectButton(def.name) || AnyHeld(def.bindings, _raw, s.mouse);
        b.down = b.held && !wasHeld;
        b.up = !b.held && wasHeld;
    }
}

} // namespace engine
