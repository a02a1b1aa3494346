#pragma once
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Why a JSON text could not be read: where the reader had got to ("teams[1].players[4].speed", empty
// at the top level) and what is wrong there ("number out of range", "nested too deeply", "not valid
// JSON: ..."), in plain words without the JSON library's internal tags, on one line.
struct JsonTextProblem {
    std::string keyPath;
    std::string problem;
};

// Parses a whole JSON document. Never throws for bad input: a syntax error, bad UTF-8, a number too
// large for a double or nesting deeper than kMaxJsonDepth comes back as `problem`.
inline constexpr int kMaxJsonDepth = 64;
std::optional<nlohmann::json> ParseJsonText(std::string_view text, JsonTextProblem& problem);

// `text` fit for a single log line: control characters (a newline in a key, say) become "\n"-style escapes.
std::string OneLine(std::string_view text);

} // namespace engine
