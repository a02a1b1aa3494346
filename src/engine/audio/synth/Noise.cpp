/*
 * Mixes a seed into the nonzero state that the xorshift steps require.
 */
#include "engine/audio/synth/Noise.h"

namespace engine::synth {

Noise::Noise(std::uint32_t seed) : _state(0x9E3779B97F4A7C15ull ^ (static_cast<std::uint64_t>(seed) * 0xBF58476D1CE4E5B9ull)) {
    if (_state == 0) _state = 1;
}

} // namespace engine::synth
