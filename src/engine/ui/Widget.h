#pragma once
#include <string>

#include "engine/scene/Component.h"

namespace engine::ui {

class RectTransform;

enum class TextSize { Small, Normal, Large, Title, Count };
enum class TextAlign { Left, Centre, Right };

// Base of every widget kind. A widget is a component on an object that also carries a RectTransform;
// showing and hiding it is its object's SetActive, and only widgets active in the hierarchy are drawn,
// hit by the pointer or given the focus. The painter draws widgets in hierarchy order, so a later
// sibling is drawn above an earlier one and is the one a click reaches.
class Widget : public Component {
public:
    // Full path id from the layout, "settings/halfLength4"; unique among live widgets.
    std::string id;
    // Theme role ("primary", "tab", "heading"...); empty means the kind's own default.
    std::string style;
    // A widget that is not interactable is drawn dimmed and ignores clicks and presses.
    bool interactable = true;
    // Takes part in key and pad focus navigation (buttons, toggles and sliders by default).
    bool focusable = false;
    // Pressed by the back key (Escape, or the pad's back button) when it is on the top screen.
    bool cancel = false;

    // The RectTransform on the same object, or null.
    RectTransform* Rect() const;
    // Active in the hierarchy and not being destroyed.
    bool IsShown() const;
    // Can be clicked or pressed right now.
    bool IsUsable() const { return interactable && IsShown(); }

    // Called by the ui system when the pointer presses and releases on this widget, or when the focus
    // is submitted. Kinds that react override it.
    virtual void Press() {}
};

} // namespace engine::ui
