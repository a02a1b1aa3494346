#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogKind { Message, Warning };

// The game's log: plain messages and warnings, nothing more. Output goes to stderr unless a sink is
// installed (tests install one to read what was said).
class Debug {
public:
    using Sink = std::function<void(LogKind, const std::string&)>;

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);

    // Replaces the output; an empty sink restores stderr. Returns the previous sink.
    static Sink SetSink(Sink sink);
};

} // namespace engine
