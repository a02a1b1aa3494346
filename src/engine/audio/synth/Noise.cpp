#include "engine/audio/synth/Noise.h"

namespace engine::synth {

Noise::Noise(std::uint32_t seed) : _state(0x9E3779B97F4A7C15ull ^ (static_cast<std::uint64_t>(seed) * 0xBF58476D1CE4E5B9ull)) {
    if (_state == 0) _state = 1;
}

std::uint32_t Noise::NextBits() {
    // xorshift64*
    _state ^= _state >> 12;
    _state ^= _state << 25;
    _state ^= _state >> 27;
    return static_cast<std::uint32_t>((_state * 0x2545F4914F6CDD1Dull) >> 32);
}

float Noise::Uniform() { return static_cast<float>(NextBits() >> 8) * (1.0f / 16777216.0f); }

float Noise::White() { return Uniform() * 2.0f - 1.0f; }

float Noise::Pink() {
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

} // namespace engine::synth
