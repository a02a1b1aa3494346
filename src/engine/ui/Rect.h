#pragma once
#include "engine/math/Math.h"

namespace engine::ui {

// A rectangle on the screen in pixels, top-left origin, y down (the ui's convention; the input system
// reports positions bottom-left, y up, and the ui system turns them over).
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    Vec2 Centre() const { return {x + width * 0.5f, y + height * 0.5f}; }
    float Right() const { return x + width; }
    float Bottom() const { return y + height; }
    // True when the two share area (touching edges do not count).
    bool Overlaps(const Rect& other) const {
        return x < other.Right() && other.x < Right() && y < other.Bottom() && other.y < Bottom();
    }
    // True when `inner` lies wholly within this one (with a little slack for rounding).
    bool Encloses(const Rect& inner, float slack = 0.5f) const {
        return inner.x >= x - slack && inner.y >= y - slack && inner.Right() <= Right() + slack &&
               inner.Bottom() <= Bottom() + slack;
    }
    bool operator==(const Rect&) const = default;
};

} // namespace engine::ui
