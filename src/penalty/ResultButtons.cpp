/*
 * Turns each frame's input into at most one press of the result's home or share button. Update
 * reads the devices in a fixed order, sideways axis, Escape, Return, then mouse, and stops at the
 * first press, so a focus move made this frame already counts when Return is read. The
 * GameManager's home1 and share1 decide what can be pressed, and it carries out the press.
 */
#include "penalty/ResultButtons.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "penalty/GameManager.h"
#include "penalty/PenaltyOverlayLayout.h"

namespace penalty {

namespace {

constexpr const char* kSideways = "Horizontal";
constexpr float kSidewaysThreshold = 0.5f;

// Key and pad button must sit in the same alias; when several aliases name the key, each is
// searched.
bool HasAlias(const engine::InputMapping& mapping, engine::KeyCode key, engine::GamepadButton button) {
    for (const engine::KeyAlias& alias : mapping.keyAliases)
        if (alias.key == key)
            for (const engine::ButtonBinding& binding : alias.bindings)
                if (binding.kind == engine::ButtonBinding::Kind::GamepadButton && binding.gamepadButton == button)
                    return true;
    return false;
}

} // namespace

void ResultButtons::Awake() {
    // The pad's A confirms, as Return does.
    engine::InputMapping& mapping = engine::Input::mapping();
    // A second Awake finds the alias in place and does not add it twice.
    if (!HasAlias(mapping, engine::KeyCode::Return, engine::GamepadButton::A))
        mapping.keyAliases.push_back({engine::KeyCode::Return, {engine::ButtonBinding::FromGamepad(engine::GamepadButton::A)}});
    if (!Manager) Manager = gameObject().GetComponent<GameManager>();
}

void ResultButtons::Update() {
    if (!Manager || !Manager->home1.active) {
        // Forgetting the direction while hidden means one still held when the buttons appear
        // counts as a new press.
        _lastSideways = 0;
        return;
    }
    const float axis = engine::Input::GetAxisRaw(kSideways);
    // An axis of 0.6 gives 1, -0.6 gives -1, and exactly 0.5 still gives 0.
    const int sideways = axis > kSidewaysThreshold ? 1 : axis < -kSidewaysThreshold ? -1 : 0;
    if (sideways != 0 && sideways != _lastSideways) focus = sideways > 0 ? Focus::Share : Focus::Home;
    _lastSideways = sideways;

    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) return PressHome();
    if (engine::Input::GetKeyDown(engine::KeyCode::Return) || engine::Input::GetKeyDown(engine::KeyCode::KeypadEnter))
        return focus == Focus::Home ? PressHome() : PressShare();

    if (!engine::Input::GetMouseButtonDown(0)) return;
    const int width = engine::Screen::width(), height = engine::Screen::height();
    const PenaltyOverlayLayout layout =
        PenaltyOverlayLayout::ForScreen(static_cast<float>(width), static_cast<float>(height));
    // The pointer counts from the bottom-left, the layout from the top-left.
    const engine::Vec3 pointer = engine::Input::mousePosition();
    // On a screen 1080 high, a pointer at y 1000 becomes 80, near the top.
    const engine::Vec2 point{pointer.x, static_cast<float>(height) - pointer.y};
    if (layout.homeButton.Contains(point)) {
        focus = Focus::Home;
        PressHome();
    } else if (Manager->share1.active && layout.shareButton.Contains(point)) {
        focus = Focus::Share;
        PressShare();
    }
}

void ResultButtons::PressHome() {
    ++homePresses;
    Manager->home();
}

void ResultButtons::PressShare() {
    // The focus can rest on a hidden share button; confirming it then does nothing and is not
    // counted.
    if (!Manager->share1.active) return;
    ++sharePresses;
    Manager->screenShot();
}

} // namespace penalty
