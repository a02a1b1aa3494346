#pragma once
#include <vector>

#include "engine/ui/Rect.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class RectTransform;
class Widget;

// The layout rule of every screen: offsets are layout points, and the shorter side of the screen is
// 720 of them, so a button keeps its size under a thumb on a phone held either way and on a desktop.
namespace Layout {

inline constexpr float kReferenceShortSide = 720.0f;

// Screen pixels per layout point for a screen of that size.
float Scale(float screenWidth, float screenHeight);
// Where a rect transform sits inside its parent's rectangle (pure).
Rect Place(const Rect& parent, const RectTransform& transform, float scale);
// Lays out the tree under `root` inside `area`: every RectTransform gets its screen rectangle; an
// object without one takes its parent's.
void Apply(GameObject& root, const Rect& area, float scale);

// The widgets under every active canvas that are shown, in drawing order (bottom first). The second
// form refills `out`, so a caller that keeps it allocates nothing once it has grown.
std::vector<Widget*> ShownWidgets();
void CollectShownWidgets(std::vector<Widget*>& out);
// Lays out every active canvas over a screen of that size.
void ApplyToCanvases(float screenWidth, float screenHeight);

} // namespace Layout

} // namespace engine::ui
