#pragma once
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

// Where a widget sits inside its parent's rectangle. Anchors are shares of the parent's rectangle
// (0,0 its top-left corner, 1,1 its bottom-right); offsets are layout points added to the anchored
// corners, where the screen's shorter side is 720 layout points (see Layout). The rectangle on the
// screen is worked out by the layout pass of the ui system each frame and kept here.
class RectTransform : public Component {
public:
    Vec2 anchorMin{0, 0}, anchorMax{1, 1};
    Vec2 offsetMin{0, 0}, offsetMax{0, 0};

    // As laid out in the last layout pass, in screen pixels.
    Rect ScreenRect() const { return _screenRect; }
    void SetScreenRect(const Rect& rect) { _screenRect = rect; }

private:
    Rect _screenRect;
};

} // namespace engine::ui
