/*
 * Passes each message to one shared sink, or to stderr while that sink is empty.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {
namespace {
Debug::Sink& CurrentSink() {
    static Debug::Sink sink;
    return sink;
}

void Emit(LogKind kind, std::string_view message) {
    auto& sink = CurrentSink();
    if (sink) {
        sink(kind, std::string(message));
        return;
    }
    // The length is passed explicitly because a string_view need not end in a null.
    std::fprintf(stderr, "%s%.*s\n", kind == LogKind::Warning ? "warning: " : "",
                 static_cast<int>(message.size()), message.data());
}
} // namespace

void Debug::Log(std::string_view message) { Emit(LogKind::Message, message); }
void Debug::LogWarning(std::string_view message) { Emit(LogKind::Warning, message); }

Debug::Sink Debug::SetSink(Sink sink) {
    // Taken out before the next line overwrites it, so the caller can reinstall it later.
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

} // namespace engine
