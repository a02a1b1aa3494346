#pragma once
#include "engine/input/VirtualButton.h"
#include "engine/math/Math.h"

// Where the on-screen controls sit for a screen size: the stick under the left thumb, the four
// buttons in a fan under the right one, all sized from the screen's shorter side so they stay the
// same size for a hand on any screen. Positions are in screen points from the bottom-left corner (the
// input system's convention).
struct TouchControlsLayout {
    struct Circle {
        engine::Vec2 centre{0, 0};
        float radius = 0.0f;
        bool Contains(engine::Vec2 p) const { return glm::length(p - centre) <= radius; }
    };

    Circle stick, sprint, pass, longPass, shot;

    static TouchControlsLayout ForScreen(float width, float height);
    // The square a round button answers touches in.
    static engine::ScreenRect SquareAround(const Circle& circle);
};
