/*
 * Builds numbered names: ForColour("Red", 2) gives "RedKit1" and "RedKit2", and a count of zero
 * gives an empty list.
 */
#include "penalty/KickerTextureNames.h"

namespace KickerTextureNames {

std::vector<std::string> ForColour(const std::string& colour, int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back(colour + "Kit" + std::to_string(i + 1));
    return names;
}

} // namespace KickerTextureNames
