#pragma once
#include <vector>

#include "engine/math/Math.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

// Key and pad focus movement, as a pure function of the candidates' rectangles: from `from`, the
// nearest candidate whose centre lies in `direction` (screen axes, y down), preferring ones straight
// ahead over ones off to the side. -1 when nothing lies that way.
int NearestInDirection(const Rect& from, const std::vector<Rect>& candidates, Vec2 direction);

} // namespace engine::ui
