#pragma once
#include <span>
#include <string>
#include <vector>

#include "engine/input/Touch.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// A screen rectangle in pixels, origin bottom-left; its left and bottom edges are inside, its right
// and top edges are not.
struct ScreenRect {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
};

// An on-screen button: held while any finger (or the mouse, through the desktop source) is down
// inside its rectangle, except fingers that are steering a virtual stick. It feeds the mapping table
// under `controlName` while the component is enabled on an active object.
class VirtualButton : public Component {
public:
    VirtualButton() = default;
    VirtualButton(std::string controlName, ScreenRect rect);
    ~VirtualButton() override;

    std::string controlName;
    ScreenRect rect;

    bool held() const { return _held; }

    // Follows this frame's fingers, ignoring the ones listed in `claimedFingers`.
    void Track(std::span<const Touch> touches, std::span<const int> claimedFingers = {});
    void Release() { _held = false; }

    void OnEnable() override;
    void OnDisable() override;

    static const std::vector<VirtualButton*>& Active();

private:
    bool _held = false;
};

} // namespace engine
