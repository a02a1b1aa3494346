/*
 * Looks up a widget's rectangle on its own object and derives visibility from component and object
 * state together.
 */
#include "engine/ui/Widget.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

RectTransform* Widget::Rect() const { return GetComponent<RectTransform>(); }

bool Widget::IsShown() const {
    return !destroyPending() && gameObject().activeInHierarchy() && !gameObject().destroyPending();
}

} // namespace engine::ui
