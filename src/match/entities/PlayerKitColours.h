#pragma once
#include <optional>
#include <string_view>

#include "engine/math/Math.h"

// Shirt tints and radar marker colours by kit texture name ("BlueKit", "RedKit", ...). Blue and red
// tint differently for the home side (0) and the away side (1) so that the two never look alike; the
// other kits tint the same on both sides. A name outside the table has no colour: the shirt keeps its
// authored look.
namespace PlayerKitColours {

std::optional<engine::Color> KitTint(std::string_view kitName, int side);
std::optional<engine::Color> RadarColour(std::string_view kitName);

} // namespace PlayerKitColours
