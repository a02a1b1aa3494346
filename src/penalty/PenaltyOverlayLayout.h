#pragma once
#include "engine/math/Math.h"

// Where the shoot-out's overlay pieces sit on a screen of a given size: a pure function, so the
// drawing and the buttons' hit tests agree and tests need no window. Rectangles are in pixels from
// the top-left corner. Sizes are layout points, scaled by the ui's rule (engine::ui::Layout::Scale).
struct PenaltyOverlayLayout {
    struct Rect {
        float x = 0, y = 0, w = 0, h = 0;
        bool Contains(const engine::Vec2& topLeftPixels) const {
            return topLeftPixels.x >= x && topLeftPixels.x <= x + w && topLeftPixels.y >= y && topLeftPixels.y <= y + h;
        }
        engine::Vec2 Centre() const { return {x + w * 0.5f, y + h * 0.5f}; }
    };

    // The flag board in the bottom-left corner, in layout points (the ui's units,
    // so the flag's picture, a ui image, lies on the board).
    static constexpr float FlagMargin = 18.0f, FlagWidth = 150.0f, FlagHeight = 100.0f;

    float scale = 1.0f;
    Rect userScore, computerScore; // goals of the user's side (left) and the computer's (right)
    Rect userMarker, computerMarker; // whose turn it is, under each score
    Rect kickCounter, wins;
    Rect flagBoard;
    Rect resultPanel;
    Rect homeButton, shareButton;

    static PenaltyOverlayLayout ForScreen(float width, float height);
};
