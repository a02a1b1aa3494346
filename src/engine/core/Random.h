#pragma once
#include <cstdint>

namespace engine {

// The engine's shared uniform generator. Seedable so a headless match is reproducible; the
// arithmetic is our own so the same seed gives the same numbers on every platform.
class Random {
public:
    static void InitState(std::uint32_t seed);
    // A float in [0, 1], both ends possible.
    static float value();
    // An integer in [minInclusive, maxExclusive); returns min when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // A float in [min, max], both ends possible.
    static float Range(float minInclusive, float maxInclusive);

private:
    static std::uint32_t Next();
};

} // namespace engine
