#include "engine/ui/Layout.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widget.h"

namespace engine::ui::Layout {

float Scale(float screenWidth, float screenHeight) {
    return std::max(std::min(screenWidth, screenHeight), 1.0f) / kReferenceShortSide;
}

Rect Place(const Rect& parent, const RectTransform& t, float scale) {
    const float left = parent.x + parent.width * t.anchorMin.x + t.offsetMin.x * scale;
    const float top = parent.y + parent.height * t.anchorMin.y + t.offsetMin.y * scale;
    const float right = parent.x + parent.width * t.anchorMax.x + t.offsetMax.x * scale;
    const float bottom = parent.y + parent.height * t.anchorMax.y + t.offsetMax.y * scale;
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

void Collect(GameObject& object, std::vector<Widget*>& out) {
    if (!object.activeSelf() || object.destroyPending()) return;
    for (Widget* widget : object.GetComponents<Widget>()) out.push_back(widget);
    for (Transform* child : object.transform().children()) Collect(child->gameObject(), out);
}

std::vector<Canvas*> ActiveCanvases() { return GameObject::FindObjectsOfType<Canvas>(); }

} // namespace

std::vector<Widget*> ShownWidgets() {
    std::vector<Widget*> widgets;
    for (Canvas* canvas : ActiveCanvases())
        if (canvas->gameObject().activeInHierarchy()) Collect(canvas->gameObject(), widgets);
    return widgets;
}

void ApplyToCanvases(float screenWidth, float screenHeight) {
    const Rect screen{0, 0, screenWidth, screenHeight};
    const float scale = Scale(screenWidth, screenHeight);
    for (Canvas* canvas : ActiveCanvases()) Apply(canvas->gameObject(), screen, scale);
}

} // namespace engine::ui::Layout
