#pragma once
#include <span>
#include <string>
#include <vector>

#include "engine/input/InputMapping.h"
#include "engine/input/Touch.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// An on-screen thumb stick: a circle on the screen (pixels, origin bottom-left). A finger (or the
// mouse, which the desktop source turns into a finger) that comes down inside the circle takes the
// stick; dragging it gives x and y in -1..1 (the offset from the centre over the radius, clamped to
// the circle), and lifting it returns the stick to 0. The finger keeps the stick even when it wanders
// outside. The stick feeds the mapping table under `controlName` while the component is enabled on
// an active object; hiding it lets go.
class VirtualStick : public Component {
public:
    VirtualStick() = default;
    VirtualStick(std::string controlName, Vec2 center, float radius);
    ~VirtualStick() override;

    std::string controlName = InputMapping::kStick;
    Vec2 center{0.0f, 0.0f};
    float radius = 100.0f;

    Vec2 value() const { return _value; }
    bool engaged() const { return _fingerId >= 0; }
    int fingerId() const { return _fingerId; }

    // Follows this frame's fingers (the input system calls it once per frame).
    void Track(std::span<const Touch> touches);
    void Release();

    void OnEnable() override;
    void OnDisable() override;

    // The sticks that feed input now, in the order they were enabled.
    static const std::vector<VirtualStick*>& Active();

private:
    int _fingerId = -1;
    Vec2 _value{0.0f, 0.0f};
};

} // namespace engine
