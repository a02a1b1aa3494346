#pragma once
#include <vector>

#include "engine/scene/Component.h"

namespace engine::ui {

// Marks the root of a tree of widgets that covers the whole screen. The ui system lays out, hit-tests
// and focuses the widgets under every active canvas, and the painter draws them, canvases in the order
// they were created and widgets in hierarchy order (a later sibling above an earlier one). Overlay
// canvases (a full-screen advert, say) come after all the others, so a scene built later still
// lies beneath them.
//
// Canvases keep a list of themselves, so the ui's per-frame passes visit them without searching the
// scenes (a match with no menus pays nothing for the ui).
class Canvas : public Component {
public:
    Canvas();
    ~Canvas() override;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    bool overlay = false;
    // While such a canvas is active the others are neither laid out, drawn nor pressed: it has the
    // screen to itself (a replay shown in place of the live picture hides the live menus over it).
    bool hidesOthers = false;

    // Every canvas alive, in creation order (active or not).
    static const std::vector<Canvas*>& All();
};

} // namespace engine::ui
