#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace ui {

// Fills a text pattern's numbered places, "{0}", "{1}", ... with the arguments; a place with no
// argument and any other brace are kept as written.
std::string FormatText(std::string_view pattern, const std::vector<std::string>& arguments);

} // namespace ui
