#pragma once
#include <string_view>

#include "engine/render/Image.h"

namespace national {

// Flags the flag package does not carry, which the game paints itself.
namespace DrawnFlags {

bool Knows(std::string_view name);
// The named flag at the given size in RGBA; an empty image for a name it does not know.
engine::Image Draw(std::string_view name, int width, int height);

} // namespace DrawnFlags

} // namespace national
