/*
 * Fills numbered places in one pass over the pattern, so braces inside an argument are copied and
 * not expanded again.
 */
#include "ui/TextFormat.h"

#include <cctype>

namespace ui {

std::string FormatText(std::string_view pattern, const std::vector<std::string>& arguments) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{') {
            std::size_t end = i + 1, number = 0;
            // At most three digits are read, which keeps number within 999; "{0001}" stays as
            // written.
            while (end < pattern.size() && std::isdigit(static_cast<unsigned char>(pattern[end])) && end - i < 4)
                number = number * 10 + static_cast<std::size_t>(pattern[end++] - '0');
            if (end > i + 1 && end < pattern.size() && pattern[end] == '}' && number < arguments.size()) {
                out += arguments[number];
                // Leaves i on the closing brace, which the loop's ++i then passes.
                i = end;
                continue;
            }
        }
        out += pattern[i];
    }
    return out;
}

} // namespace ui
