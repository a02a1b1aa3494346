#pragma once
#include "engine/scene/Component.h"

namespace engine::ui {

// Marks the root of a tree of widgets that covers the whole screen. The ui system lays out, hit-tests
// and focuses the widgets under every active canvas, and the painter draws them, canvases in the order
// they were created and widgets in hierarchy order (a later sibling above an earlier one). Overlay
// canvases (a full-screen advert, say) come after all the others, so a scene built later still
// lies beneath them.
class Canvas : public Component {
public:
    bool overlay = false;
};

} // namespace engine::ui
