#pragma once
#include <array>
#include <map>
#include <string>
#include <string_view>

#include "engine/math/Math.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// How one role of widget looks: fill (a vertical gradient from `fill` to `fillBottom`), outline, text
// colour, corner radius in layout points, and the text size when the widget has none of its own.
struct WidgetStyle {
    Color fill{0, 0, 0, 0};
    Color fillBottom{0, 0, 0, 0};
    Color fillPressed{0, 0, 0, 0}; // while held, or a toggle that is on
    Color outline{0, 0, 0, 0};
    Color text{1, 1, 1, 1};
    float radius = 0;
    float outlineWidth = 0;
    TextSize textSize = TextSize::Normal;
};

// Everything a screen's looks are made of, read from the game's theme file: styles by role, font pixel
// sizes at the 720-point reference, the focus ring and how a disabled widget is dimmed. A widget whose
// style is empty uses its kind's default role ("button", "toggle", "slider", "panel", "text", "image").
struct Theme {
    std::map<std::string, WidgetStyle, std::less<>> styles;
    std::array<float, static_cast<std::size_t>(TextSize::Count)> fontPixels{15, 20, 30, 44};
    Color focus{1, 0.85f, 0.2f, 1};
    float focusWidth = 4;
    float disabledAlpha = 0.4f;
    float padding = 12; // layout points between a widget's edge and its text

    // The style of that role, else the kind's default, else a plain one.
    const WidgetStyle& Style(std::string_view role, std::string_view kindDefault) const;

    // The theme screens are drawn with.
    static const Theme& Current();
    static void SetCurrent(Theme theme);
};

} // namespace engine::ui
