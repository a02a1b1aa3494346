#pragma once
#include <chrono>

#include "engine/core/Clock.h"

namespace matchtest {

// Kick-off and restart passes reseed the shared generator from the wall clock; tests that play a
// match fix the clock so every run replays the same way.
inline void UseFixedWallClock() {
    engine::Clock::SetSource([] { return std::chrono::system_clock::time_point{std::chrono::hours{24}}; });
}

} // namespace matchtest
