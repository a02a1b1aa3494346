/*
 * Sets up what Next() reads: a sine table built once and shared, plus a start phase and step in
 * 2^-32 turns.
 */
#include "engine/audio/synth/Oscillator.h"

#include <numbers>

namespace engine::synth {

const std::array<float, detail::kSineTableSize + 1>& detail::SineTable() {
    static const auto table = [] {
        std::array<float, kSineTableSize + 1> t{};
        // The extra last entry lets interpolation read t[i + 1] at i = 4095.
        for (int i = 0; i <= kSineTableSize; ++i)
            t[static_cast<std::size_t>(i)] =
                static_cast<float>(std::sin(2.0 * std::numbers::pi * static_cast<double>(i) / kSineTableSize));
        return t;
    }();
    return table;
}

float MidiToFrequency(float note) { return 440.0f * std::exp2((note - 69.0f) / 12.0f); }

namespace {
// Turns (any real number) to a 2^-32 fixed-point phase, wrapped.
std::uint32_t ToFixedTurns(double turns) {
    const double wrapped = turns - std::floor(turns);
    // -0.25 wraps to 0.75 and gives 3221225472; a tiny negative wraps to 1.0, giving 2^32, which
    // the mask turns to 0.
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(wrapped * 4294967296.0) & 0xFFFFFFFFull);
}
} // namespace

Oscillator::Oscillator(Waveform wave, float frequency, float startPhase, int sampleRate)
    : _wave(wave), _phase(ToFixedTurns(startPhase)), _inverseRate(1.0f / static_cast<float>(sampleRate)) {
    SetFrequency(frequency);
}


} // namespace engine::synth
