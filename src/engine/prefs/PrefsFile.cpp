/*
 * Turns the preference map into JSON text and back, with the type of each value carried by how it
 * is written. Parse fails as a whole only when the text is not a JSON object; a single entry that
 * does not fit is named in `dropped` and the rest is returned. The two text functions define which
 * strings count as valid UTF-8 and how others are mended, so that what is kept in memory matches
 * what a written file reads back.
 */
#include "engine/prefs/PrefsFile.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/json/JsonText.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// Dumping the key as a JSON string adds the quotes and escapes control characters; the replace
// handler keeps bad UTF-8 from throwing.
std::string Quoted(const std::string& key) {
    return Json(key).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// What an entry the store cannot hold holds, for the log line.
std::string UnreadableKind(const Json& value) {
    // Numbers get here only after Parse found them outside the range of int or float, hence the
    // wording.
    if (value.is_number()) return "a number out of range";
    if (value.is_boolean()) return "true or false";
    if (value.is_null()) return "null";
    if (value.is_array()) return "a list";
    if (value.is_object()) return "an object";
    return std::string("a ") + value.type_name();
}

bool InIntRange(const Json& number) {
    // The parser stores non-negative integers as unsigned, so they are compared in that type. Read
    // as signed, 18446744073709551615 would turn into -1 and pass.
    if (number.is_number_unsigned()) {
        return number.get<Json::number_unsigned_t>() <=
               static_cast<Json::number_unsigned_t>(std::numeric_limits<int>::max());
    }
    const auto value = number.get<Json::number_integer_t>();
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

// Checked before narrowing, since converting a double beyond the range of float is undefined. 1e39
// is a finite double but fails here.
bool InFloatRange(double value) {
    return std::isfinite(value) && std::fabs(value) <= static_cast<double>(std::numeric_limits<float>::max());
}

} // namespace

std::string PrefsFile::Serialize(const PrefsValues& values) {
    Json root = Json::object();
    for (const auto& entry : values) {
        // Named through the pair rather than a structured binding: clang 14 (the fuzzing build) cannot
        // capture a binding in a lambda.
        const std::string& key = entry.first;
        // Assigning the held type keeps int and float apart in the file: float 2 is written as 2.0
        // and int 2 as 2, and Parse relies on that difference.
        std::visit([&](const auto& v) { root[key] = v; }, entry.second);
    }
    // Replacing rather than throwing on bad UTF-8 keeps a write from ever failing over one odd string.
    return root.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

std::optional<PrefsValues> PrefsFile::Parse(std::string_view text, std::string& problem,
                                            std::vector<std::string>& dropped) {
    dropped.clear();
    JsonTextProblem parseProblem;
    const auto root = ParseJsonText(text, parseProblem);
    if (!root) {
        problem = parseProblem.keyPath.empty() ? parseProblem.problem : parseProblem.keyPath + ": " + parseProblem.problem;
        return std::nullopt;
    }
    if (!root->is_object()) {
        problem = std::string("the file holds a JSON ") + root->type_name() + ", not an object";
        return std::nullopt;
    }
    PrefsValues values;
    for (const auto& [key, value] : root->items()) {
        // Covers signed and unsigned integers. One that is too large, such as 3000000000, is not
        // retried as a float but ends up in `dropped`.
        if (value.is_number_integer() && InIntRange(value)) {
            values.emplace(key, static_cast<int>(value.get<Json::number_integer_t>()));
        } else if (value.is_number_float() && InFloatRange(value.get<double>())) {
            values.emplace(key, static_cast<float>(value.get<double>()));
        } else if (value.is_string()) {
            values.emplace(key, value.get<std::string>());
        } else {
            dropped.push_back(OneLine(Quoted(key)) + " holds " + UnreadableKind(value));
        }
    }
    return values;
}

// Decodes each sequence in full, because the bit patterns alone would let through overlong forms,
// surrogates and values past the end of Unicode.
bool PrefsFile::IsValidText(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // Sequence length, smallest code point it may carry (anything less is an overlong form), lead bits.
        struct Form {
            unsigned char mask, pattern;
            std::size_t length;
            unsigned minimum;
        };
        static constexpr Form kForms[] = {{0xE0, 0xC0, 2, 0x80}, {0xF0, 0xE0, 3, 0x800}, {0xF8, 0xF0, 4, 0x10000}};
        const Form* form = nullptr;
        for (const Form& f : kForms)
            if ((lead & f.mask) == f.pattern) form = &f;
        // No form matches a stray continuation byte or a lead of 0xF8 and above.
        if (!form) return false;
        const std::size_t length = form->length;
        const unsigned minimum = form->minimum;
        unsigned codePoint = lead & static_cast<unsigned char>(~form->mask);
        // A sequence cut off by the end of the text is refused before its missing bytes are read.
        if (i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            // Each following byte adds six bits: E2 82 AC starts with 2, becomes 130, then 8364,
            // which is 0x20AC and above the minimum of 0x800 for three bytes.
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        // C0 80 decodes to 0, below the two-byte minimum of 0x80, and is refused here.
        if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) return false;
        i += length;
    }
    return true;
}

std::string PrefsFile::RepairText(std::string_view text) {
    if (IsValidText(text)) return std::string(text);
    // Writing replaces the invalid bytes with U+FFFD, and parsing the result removes the quotes
    // and escapes again, leaving the text as a saved file would return it.
    const std::string dumped = Json(std::string(text)).dump(-1, ' ', false, Json::error_handler_t::replace);
    return Json::parse(dumped).get<std::string>();
}

} // namespace engine
