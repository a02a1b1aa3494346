#pragma once
#include <chrono>
#include <functional>

namespace engine {

// The one place the game reads the wall clock. Tests install a fixed source.
class Clock {
public:
    using Source = std::function<std::chrono::system_clock::time_point()>;
    static std::chrono::system_clock::time_point Now();
    static void SetSource(Source source); // empty restores the system clock
    static bool HasSource();              // whether something other than the system clock is installed
};

} // namespace engine
