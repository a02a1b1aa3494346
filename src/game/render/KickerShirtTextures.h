#pragma once
#include <string_view>

#include "engine/render/Image.h"

// The shoot-out kickers' shirts, made from their texture names ("RedKit7"): the kit's shirt colour
// with the shirt number in the shorts' colour (white on most kits), as big as the back allows.
namespace KickerShirtTextures {

// The shirt number in a texture name (its trailing digits), 0 when there is none.
int NumberOf(std::string_view textureName);
// The back of the shirt, `size` texels square.
engine::Image Back(std::string_view textureName, int size = 64);

} // namespace KickerShirtTextures
