#pragma once
#include <cstdint>

namespace engine::synth {

// Seeded noise for sound design. Its own generator (not the game's shared one), so making sounds
// never disturbs the game's random sequence and a seed always gives the same sound.
class Noise {
public:
    explicit Noise(std::uint32_t seed);

    // Uniform in [0, 1).
    float Uniform();
    // Uniform in [-1, 1).
    float White();
    // Roughly -3 dB per octave, about [-1, 1]: softer, more like a crowd or wind than white hiss.
    float Pink();

private:
    std::uint32_t NextBits();
    std::uint64_t _state;
    float _b0 = 0, _b1 = 0, _b2 = 0, _b3 = 0, _b4 = 0, _b5 = 0, _b6 = 0;
};

} // namespace engine::synth
