#pragma once
#include <string_view>

#include "engine/math/Math.h"

// The colours of a kit as the renderer paints it, from the kit texture's name ("BlueKit", the printed
// shirts "BlueKit1" ... "BlueKit10", "GoalKeeperGreenKit", ...). The textures are generated from
// their names, so the name alone says what the shirt, shorts and socks look like.
struct KitLook {
    engine::Color shirt{1, 1, 1, 1};
    engine::Color shorts{1, 1, 1, 1};
    engine::Color socks{1, 1, 1, 1};
};

namespace KitPalette {

// The kit behind a texture name; a trailing shirt number is ignored. A name the palette does not
// know gets a plain light-grey kit, so a missing texture shows but never hides a player.
KitLook ForTexture(std::string_view textureName);
// Whether the palette knows the name (after dropping a shirt number).
bool Knows(std::string_view textureName);

// The kit as worn: every part multiplied by the material tint, as a tinted texture is.
KitLook Tinted(const KitLook& look, const engine::Color& tint);

engine::Color Multiply(const engine::Color& a, const engine::Color& b);

} // namespace KitPalette
