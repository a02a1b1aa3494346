#pragma once
#include "engine/math/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen this frame. Positions are in pixels with the origin at the bottom-left
// corner of the screen, y up. A finger keeps its fingerId while it stays down; ids are small and
// reused. A finger that lifted is reported once more, in the frame it lifted, with phase Ended.
struct Touch {
    int fingerId = -1;
    Vec2 position{0.0f, 0.0f};
    Vec2 deltaPosition{0.0f, 0.0f};
    TouchPhase phase = TouchPhase::Canceled;

    bool active() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
};

} // namespace engine
