#pragma once
#include <cstdint>

namespace engine::synth {

// Seeded noise for sound design. Its own generator (not the game's shared one), so making sounds
// never disturbs the game's random sequence and a seed always gives the same sound.
class Noise {
public:
    explicit Noise(std::uint32_t seed);

    // Uniform in [0, 1).
    float Uniform() { return static_cast<float>(NextBits() >> 8) * (1.0f / 16777216.0f); }
    // Uniform in [-1, 1).
    float White() { return Uniform() * 2.0f - 1.0f; }
    // Roughly -3 dB per octave, about [-1, 1]: softer, more like a crowd or wind than white hiss.
    float Pink() {
        // Paul Kellet's refined filter over white noise.
        const float white = White();
        _b0 = 0.99886f * _b0 + white * 0.0555179f;
        _b1 = 0.99332f * _b1 + white * 0.0750759f;
        _b2 = 0.96900f * _b2 + white * 0.1538520f;
        _b3 = 0.86650f * _b3 + white * 0.3104856f;
        _b4 = 0.55000f * _b4 + white * 0.5329522f;
        _b5 = -0.7616f * _b5 - white * 0.0168980f;
        const float pink = _b0 + _b1 + _b2 + _b3 + _b4 + _b5 + _b6 + white * 0.5362f;
        _b6 = white * 0.115926f;
        return pink * 0.11f;
    }

private:
    std::uint32_t NextBits() {
        // xorshift64*
        _state ^= _state >> 12;
        _state ^= _state << 25;
        _state ^= _state >> 27;
        return static_cast<std::uint32_t>((_state * 0x2545F4914F6CDD1Dull) >> 32);
    }
    std::uint64_t _state;
    float _b0 = 0, _b1 = 0, _b2 = 0, _b3 = 0, _b4 = 0, _b5 = 0, _b6 = 0;
};

} // namespace engine::synth
