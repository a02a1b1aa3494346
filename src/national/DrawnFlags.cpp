/*
 * Paints the one flag it knows pixel by pixel, and gives an empty image for other names or a size
 * that is not positive.
 */
#include "national/DrawnFlags.h"

#include <algorithm>
#include <cmath>

namespace national::DrawnFlags {
namespace {

constexpr std::string_view kStGeorgesCross = "StGeorgesCross";
// England's red (St George's cross) on white; the cross is a fifth of the flag's height wide.
constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
// The hex bytes over 255: 206, 17 and 36.
constexpr engine::Color kCrossRed{0.807843f, 0.066667f, 0.141176f, 1.0f}; // #CE1124
constexpr float kCrossShareOfHeight = 0.2f;

engine::Image CrossOnWhite(int width, int height) {
    engine::Image image(width, height, 4);
    image.Fill(kWhite);
    // At 150 by 100 the bar is 20 wide, covering rows 40 to 59 and columns 65 to 84. The minimum
    // of 1 keeps the cross visible on tiny flags.
    const int bar = std::max(1, static_cast<int>(std::lround(height * kCrossShareOfHeight)));
    const int top = (height - bar) / 2;
    const int left = (width - bar) / 2;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if ((y >= top && y < top + bar) || (x >= left && x < left + bar)) image.Set(x, y, kCrossRed);
    return image;
}

} // namespace

bool Knows(std::string_view name) { return name == kStGeorgesCross; }

engine::Image Draw(std::string_view name, int width, int height) {
    if (width <= 0 || height <= 0 || !Knows(name)) return {};
    return CrossOnWhite(width, height);
}

} // namespace national::DrawnFlags
