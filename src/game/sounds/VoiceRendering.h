#pragma once
#include <cstddef>

#include "engine/audio/synth/BufferOps.h"

namespace sound_recipes {

// Adds voice(t) for t from 0 over `duration` seconds into `out` from `start` seconds on. With
// `wrap` the part past the end lands at the start, so a loop keeps the tails of its last notes.
template <typename Voice>
void AddVoice(engine::synth::Samples& out, float start, float duration, Voice voice, bool wrap = false) {
    constexpr float kRate = static_cast<float>(engine::AudioClip::kDefaultFrequency);
    const std::size_t size = out.size();
    if (size == 0) return;
    const std::size_t first = static_cast<std::size_t>(engine::synth::SecondsToSamples(start));
    const int count = engine::synth::SecondsToSamples(duration);
    for (int i = 0; i < count; ++i) {
        std::size_t at = first + static_cast<std::size_t>(i);
        if (at >= size) {
            if (!wrap) break;
            at %= size;
        }
        out[at] += voice(static_cast<float>(i) / kRate);
    }
}

} // namespace sound_recipes
