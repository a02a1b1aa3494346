/*
 * Answers time queries from one replaceable source, falling back to the system clock while it is
 * empty.
 */
#include "engine/core/Clock.h"

namespace engine {
namespace {
// Built on first use, so calls during static initialization work too.
Clock::Source& CurrentSource() {
    static Clock::Source source;
    return source;
}
} // namespace

std::chrono::system_clock::time_point Clock::Now() {
    auto& source = CurrentSource();
    return source ? source() : std::chrono::system_clock::now();
}

void Clock::SetSource(Source source) { CurrentSource() = std::move(source); }

bool Clock::HasSource() { return static_cast<bool>(CurrentSource()); }

} // namespace engine
