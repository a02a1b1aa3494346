/*
 * Draws all its numbers from one shared state, so each draw shifts what later callers get, and
 * InitState restarts the sequence.
 */
#include "engine/core/Random.h"

namespace engine {
namespace {
// xorshift128, seeded through splitmix32 so that nearby seeds give unrelated sequences.
struct State {
    std::uint32_t s[4] = {123456789u, 362436069u, 521288629u, 88675123u};
};
State& Current() {
    static State state;
    return state;
}
std::uint32_t SplitMix(std::uint32_t& x) {
    x += 0x9E3779B9u;
    std::uint32_t z = x;
    z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    return z ^ (z >> 16);
}
} // namespace

void Random::InitState(std::uint32_t seed) {
    State& st = Current();
    std::uint32_t x = seed;
    for (auto& word : st.s) word = SplitMix(x);
    // All zeros would make Next() return 0 forever.
    if ((st.s[0] | st.s[1] | st.s[2] | st.s[3]) == 0) st.s[0] = 1;
}

std::uint32_t Random::Next() {
    auto& s = Current().s;
    std::uint32_t t = s[3];
    const std::uint32_t first = s[0];
    s[3] = s[2];
    s[2] = s[1];
    s[1] = first;
    t ^= t << 11;
    t ^= t >> 8;
    s[0] = t ^ first ^ (first >> 19);
    return s[0];
}

// The divisor is the largest possible draw, so that draw gives exactly 1.
float Random::value() { return static_cast<float>(static_cast<double>(Next()) / 4294967295.0); }

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty range returns without drawing, so the sequence does not advance.
    if (maxExclusive <= minInclusive) return minInclusive;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Scales the draw by multiply and shift: for Range(0, 6), a draw of 2^31 gives 3 and the
    // largest gives 5.
    return static_cast<int>(minInclusive + static_cast<std::int64_t>((static_cast<std::uint64_t>(Next()) * span) >> 32));
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

} // namespace engine
