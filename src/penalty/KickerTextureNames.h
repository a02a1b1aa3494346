#pragma once
#include <string>
#include <vector>

// The names of the kicker textures of one kit colour ("Blue", "Yellow", "Green", "Red"): entry i is
// that colour's shirt with the number i + 1 ("BlueKit1" ... "BlueKit10"). The pictures are made by
// the game from the name.
namespace KickerTextureNames {

std::vector<std::string> ForColour(const std::string& colour, int count);

} // namespace KickerTextureNames
