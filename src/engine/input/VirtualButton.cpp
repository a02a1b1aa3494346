/*
 * Keeps the list of enabled on-screen buttons and decides from each frame's touches whether one is
 * held. Disabling or destroying a button removes it, so Active() holds no pointer to a dead one.
 */
#include "engine/input/VirtualButton.h"

#include <algorithm>

namespace engine {
namespace {
std::vector<VirtualButton*>& Registry() {
    static std::vector<VirtualButton*> buttons;
    return buttons;
}
void Unregister(VirtualButton* button) {
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), button), r.end());
}
} // namespace

VirtualButton::VirtualButton(std::string name, ScreenRect area) : controlName(std::move(name)), rect(area) {}

VirtualButton::~VirtualButton() { Unregister(this); }

const std::vector<VirtualButton*>& VirtualButton::Active() { return Registry(); }

void VirtualButton::OnEnable() {
    auto& r = Registry();
    if (std::find(r.begin(), r.end(), this) == r.end()) r.push_back(this);
}

void VirtualButton::OnDisable() {
    Unregister(this);
    Release();
}

// The answer is rebuilt on each call, so a finger sliding in presses the button and one sliding
// out releases it.
void VirtualButton::Track(std::span<const Touch> touches, std::span<const int> claimedFingers) {
    _held = false;
    for (const Touch& t : touches) {
        if (!t.active() || !rect.Contains(t.position)) continue;
        if (std::find(claimedFingers.begin(), claimedFingers.end(), t.fingerId) != claimedFingers.end()) continue;
        _held = true;
        return;
    }
}

} // namespace engine
