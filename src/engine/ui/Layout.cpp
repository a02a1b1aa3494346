/*
 * Turns the anchors and offsets of a widget tree into pixel rectangles and gathers the widgets to
 * draw. ApplyToCanvases works out one scale for the screen and passes each parent's rectangle down
 * to its children; CollectShownWidgets then walks the canvases picked by the same rule, so drawing
 * and layout agree on which are up. Rectangles are stored on the RectTransforms, so layout has to
 * run before anything reads them.
 */
#include "engine/ui/Layout.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widget.h"

namespace engine::ui::Layout {

float Scale(float screenWidth, float screenHeight) {
    // A 1920x1080 screen gives 1080 / 720 = 1.5. The floor of one pixel keeps the scale above zero
    // for a window of no size.
    return std::max(std::min(screenWidth, screenHeight), 1.0f) / kReferenceShortSide;
}

// With a parent 1080 wide at x 0, scale 1.5, anchors 0.5 to 1 and offsets 10 and -10, left is 540
// + 15 = 555 and right is 1080 - 15 = 1065.
Rect Place(const Rect& parent, const RectTransform& t, float scale) {
    const float left = parent.x + parent.width * t.anchorMin.x + t.offsetMin.x * scale;
    const float top = parent.y + parent.height * t.anchorMin.y + t.offsetMin.y * scale;
    const float right = parent.x + parent.width * t.anchorMax.x + t.offsetMax.x * scale;
    const float bottom = parent.y + parent.height * t.anchorMax.y + t.offsetMax.y * scale;
    // Edges that cross give an empty rectangle, never a negative size.
    return {left, top, std::max(right - left, 0.0f), std::max(bottom - top, 0.0f)};
}

void Apply(GameObject& root, const Rect& area, float scale) {
    Rect rect = area;
    if (auto* t = root.GetComponent<RectTransform>()) {
        rect = Place(area, *t, scale);
        t->SetScreenRect(rect);
    }
    for (Transform* child : root.transform().children()) Apply(child->gameObject(), rect, scale);
}

namespace {

// Parents go in before their children, so children are drawn over them; an inactive object drops
// its whole subtree.
void Collect(GameObject& object, std::vector<Widget*>& out) {
    if (!object.activeSelf() || object.destroyPending()) return;
    for (Widget* widget : object.GetComponents<Widget>()) out.push_back(widget);
    for (Transform* child : object.transform().children()) Collect(child->gameObject(), out);
}

bool IsActive(const Canvas& canvas) {
    const GameObject& object = canvas.gameObject();
    return !canvas.destroyPending() && !object.destroyPending() && object.activeInHierarchy();
}

// Calls `visit` with each active canvas's object, in creation order, the overlays last, without
// gathering them first; only those that hide the others while one of them is active.
template <typename Visit>
void ForEachActiveCanvas(Visit&& visit) {
    // By index: a visit may build a canvas, which joins the end of the list.
    const std::vector<Canvas*>& canvases = Canvas::All();
    const bool onlyHiding =
        std::any_of(canvases.begin(), canvases.end(), [](const Canvas* c) { return c->hidesOthers && IsActive(*c); });
    // Two passes over the list put overlays last while each pass keeps creation order.
    for (const bool overlays : {false, true}) {
        for (std::size_t i = 0; i < canvases.size(); ++i) {
            Canvas& canvas = *canvases[i];
            if (canvas.overlay != overlays || !IsActive(canvas) || (onlyHiding && !canvas.hidesOthers)) continue;
            visit(canvas.gameObject());
        }
    }
}

} // namespace

std::vector<Widget*> ShownWidgets() {
    std::vector<Widget*> widgets;
    CollectShownWidgets(widgets);
    return widgets;
}

void CollectShownWidgets(std::vector<Widget*>& out) {
    out.clear();
    ForEachActiveCanvas([&](GameObject& canvas) { Collect(canvas, out); });
}

void ApplyToCanvases(float screenWidth, float screenHeight) {
    const Rect screen{0, 0, screenWidth, screenHeight};
    const float scale = Scale(screenWidth, screenHeight);
    ForEachActiveCanvas([&](GameObject& canvas) { Apply(canvas, screen, scale); });
}

} // namespace engine::ui::Layout
