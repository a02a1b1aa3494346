/*
 * Works out each control's circle from fixed offsets, with the stick measured from the left edge
 * and the buttons from the right.
 */
#include "game/render/TouchControlsLayout.h"

#include "engine/ui/Layout.h"

TouchControlsLayout TouchControlsLayout::ForScreen(float width, float height) {
    // Laid out for a 720-point-high landscape screen, scaled by the shorter side.
    const float u = engine::ui::Layout::Scale(width, height);
    TouchControlsLayout layout;
    layout.stick = {{170.0f * u, 170.0f * u}, 100.0f * u};
    layout.pass = {{width - 105.0f * u, 110.0f * u}, 56.0f * u};
    layout.shot = {{width - 105.0f * u, 250.0f * u}, 48.0f * u};
    layout.longPass = {{width - 235.0f * u, 95.0f * u}, 48.0f * u};
    layout.sprint = {{width - 240.0f * u, 225.0f * u}, 44.0f * u};
    return layout;
}

engine::ScreenRect TouchControlsLayout::SquareAround(const Circle& circle) {
    // With a centre of (1175, 110) and a radius of 56 this gives the corner (1119, 54) and sides
    // of 112.
    return {circle.centre.x - circle.radius, circle.centre.y - circle.radius, 2.0f * circle.radius,
            2.0f * circle.radius};
}
