#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

using PrefsValue = std::variant<int, float, std::string>;
// Ordered by key, so the same preferences always give the same file.
using PrefsValues = std::map<std::string, PrefsValue, std::less<>>;

// The preference store's file format: one JSON object, key to value, where a value is an integer
// (JSON integer within int range), a float (JSON number with a fraction or exponent) or a string.
class PrefsFile {
public:
    // The text of a store, readable by any JSON tool.
    static std::string Serialize(const PrefsValues& values);

    // The values in `text`, or nothing with `problem` naming what is wrong (bad JSON, not an object).
    // An entry that holds something other than an int, a float or a string (true, null, a list, a
    // number beyond an int or a float) is left out and described in `dropped` ("\"kit1\" holds true or
    // false"); the others are kept.
    static std::optional<PrefsValues> Parse(std::string_view text, std::string& problem,
                                            std::vector<std::string>& dropped);

    // JSON holds only UTF-8 text. Keys and strings go through RepairText before they are stored so
    // that what the game reads back is what the file will hold.
    static bool IsValidText(std::string_view text);
    // `text` with every invalid UTF-8 sequence replaced by U+FFFD.
    static std::string RepairText(std::string_view text);
};

} // namespace engine
