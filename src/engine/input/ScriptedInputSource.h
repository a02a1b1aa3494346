#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/HeldControl.h"
#include "engine/input/InputSource.h"

namespace engine {

// Input for tests and replays: everything a device can do, set by hand or from a script keyed by
// sample number. Whatever is pressed and released again before the next sample is still seen for
// that one sample (so Tap... holds for exactly one frame). Positions are pixels, origin bottom-left.
class ScriptedInputSource final : public InputSource {
public:
    void HoldKey(KeyCode key);
    void ReleaseKey(KeyCode key);
    void TapKey(KeyCode key) {
        HoldKey(key);
        ReleaseKey(key);
    }

    void HoldMouseButton(int button);
    void ReleaseMouseButton(int button);
    void SetMousePosition(Vec2 position);

    void SetGamepadAxis(GamepadAxis axis, float value);
    void HoldGamepadButton(GamepadButton button);
    void ReleaseGamepadButton(GamepadButton button);

    void BeginTouch(int fingerId, Vec2 position);
    void MoveTouch(int fingerId, Vec2 position);
    void EndTouch(int fingerId);
    void Tap(int fingerId, Vec2 position) {
        BeginTouch(fingerId, position);
        EndTouch(fingerId);
    }

    // Drive a named axis or button directly, as an extra analogue stick or button of that name.
    void SetAxis(const std::string& name, float value);
    void HoldButton(const std::string& name);
    void ReleaseButton(const std::string& name);

    void ReleaseAll();

    // Runs `action` just before sample number `sampleIndex` (0 is the next sample taken).
    void At(int sampleIndex, std::function<void(ScriptedInputSource&)> action);
    int samplesTaken() const { return _samples; }

    void Sample(RawInputState& state) override;

private:
    struct Finger {
        int id;
        Vec2 position;
        bool sampled = false;
        bool ending = false;
    };

    std::array<HeldControl, kKeyCodeCount> _keys{};
    std::array<HeldControl, RawInputState::kMouseButtonCount> _mouse{};
    bool _hasMousePosition = false;
    Vec2 _mousePosition{0.0f, 0.0f};
    std::array<float, kGamepadAxisCount> _axes{};
    std::array<HeldControl, kGamepadButtonCount> _padButtons{};
    std::vector<Finger> _fingers;
    std::vector<std::pair<std::string, float>> _namedAxes;
    std::vector<std::pair<std::string, HeldControl>> _namedButtons;
    std::vector<std::pair<int, std::function<void(ScriptedInputSource&)>>> _script;
    int _samples = 0;
};

} // namespace engine
