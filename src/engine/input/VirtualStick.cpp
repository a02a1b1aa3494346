/*
 * Turns a finger's position into a stick deflection and keeps the list of enabled sticks, which
 * both disabling and destruction leave.
 */
#include "engine/input/VirtualStick.h"

#include <algorithm>

namespace engine {
namespace {
std::vector<VirtualStick*>& Registry() {
    static std::vector<VirtualStick*> sticks;
    return sticks;
}
void Unregister(VirtualStick* stick) {
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), stick), r.end());
}
} // namespace

VirtualStick::VirtualStick(std::string name, Vec2 centre, float r)
    : controlName(std::move(name)), center(centre), radius(r) {}

VirtualStick::~VirtualStick() { Unregister(this); }

const std::vector<VirtualStick*>& VirtualStick::Active() { return Registry(); }

void VirtualStick::OnEnable() {
    auto& r = Registry();
    if (std::find(r.begin(), r.end(), this) == r.end()) r.push_back(this);
}

void VirtualStick::OnDisable() {
    Unregister(this);
    Release();
}

void VirtualStick::Release() {
    _fingerId = -1;
    _value = {0.0f, 0.0f};
}

void VirtualStick::Track(std::span<const Touch> touches) {
    const Touch* finger = nullptr;
    if (_fingerId >= 0) {
        for (const Touch& t : touches)
            if (t.fingerId == _fingerId) finger = &t;
        // A finger absent from this frame's touches counts as lifted.
        if (!finger || !finger->active()) {
            Release();
            return;
        }
    } else {
        // Only a touch that begins inside the circle takes the stick; one that slides in later is
        // ignored.
        for (const Touch& t : touches)
            if (t.phase == TouchPhase::Began && glm::length(t.position - center) <= radius) {
                finger = &t;
                break;
            }
        if (!finger) return;
        _fingerId = finger->fingerId;
    }
    // With radius 100, an offset of (30, 40) gives (0.3, 0.4), while (300, 400) gives (3, 4),
    // whose length 5 scales it back to (0.6, 0.8).
    Vec2 offset = radius > 0.0f ? (finger->position - center) / radius : Vec2{0.0f, 0.0f};
    const float length = glm::length(offset);
    if (length > 1.0f) offset /= length;
    _value = offset;
}

} // namespace engine
