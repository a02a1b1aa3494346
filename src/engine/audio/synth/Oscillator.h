#pragma once
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "engine/audio/AudioClip.h"

namespace engine::synth {

enum class Waveform { Sine, Triangle, Saw, Square };

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
float MidiToFrequency(float note);

namespace detail {
inline constexpr int kSineTableSize = 4096;
const std::array<float, kSineTableSize + 1>& SineTable();

// Sine of a phase in 2^-32 turns: the top bits pick the table entry, the rest interpolate.
inline float SineOfFixedPhase(std::uint32_t phase, const float* t) {
    constexpr int kFractionBits = 32 - 12;
    static_assert(kSineTableSize == 1 << 12);
    const std::uint32_t i = phase >> kFractionBits;
    const float frac = static_cast<float>(phase & ((1u << kFractionBits) - 1u)) * (1.0f / (1u << kFractionBits));
    return t[i] + (t[i + 1] - t[i]) * frac;
}

// Sine of a phase already in [0, 1).
inline float SineOfWrappedPhase(float phase) {
    const float x = phase * kSineTableSize;
    int i = static_cast<int>(x);
    float frac = x - static_cast<float>(i);
    if (i >= kSineTableSize || i < 0) { // a phase a hair below 0 wraps to exactly 1.0f
        i = 0;
        frac = 0.0f;
    }
    const float* t = SineTable().data();
    return t[i] + (t[i + 1] - t[i]) * frac;
}

// Correction that rounds off a unit step at phase 0 over one sample on each side.
inline float PolyBlep(float t, float dt) {
    if (dt <= 0.0f) return 0.0f;
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}
} // namespace detail

// Sine of a phase in turns ([0, 1) is one period), read from a table: fast and the same everywhere.
inline float SineOfPhase(float phase) { return detail::SineOfWrappedPhase(phase - std::floor(phase)); }

// A phase-accumulating oscillator. Saw and square are band-limited at their edges (polyBLEP), so
// they do not hiss with aliases at high pitches.
class Oscillator {
public:
    explicit Oscillator(Waveform wave, float frequency = 440.0f, float startPhase = 0.0f,
                        int sampleRate = AudioClip::kDefaultFrequency);

    // Frequencies beyond half the sample rate are held at it (they could only alias).
    void SetFrequency(float frequency) {
        _frequency = frequency;
        const float turns = std::clamp(frequency * _inverseRate, -0.5f, 0.5f);
        _increment = static_cast<std::uint32_t>(static_cast<std::int64_t>(static_cast<double>(turns) * 4294967296.0));
        _incrementTurns = std::fabs(turns);
    }
    float frequency() const { return _frequency; }
    // Next sample in [-1, 1].
    float Next() {
        const std::uint32_t phase = _phase;
        _phase += _increment; // wraps round by itself: one turn is 2^32
        switch (_wave) {
        case Waveform::Sine: return detail::SineOfFixedPhase(phase, _sine);
        case Waveform::Triangle: {
            const float p = Turns(phase);
            return p < 0.5f ? 4.0f * p - 1.0f : 3.0f - 4.0f * p;
        }
        case Waveform::Saw: {
            const float p = Turns(phase);
            return 2.0f * p - 1.0f - detail::PolyBlep(p, _incrementTurns);
        }
        case Waveform::Square: {
            const float p = Turns(phase);
            const float shifted = Turns(phase + 0x80000000u);
            return (phase < 0x80000000u ? 1.0f : -1.0f) + detail::PolyBlep(p, _incrementTurns) -
                   detail::PolyBlep(shifted, _incrementTurns);
        }
        }
        return 0.0f;
    }

private:
    // The phase as a float in [0, 1): only the top 24 bits, so it never rounds up to 1.
    static float Turns(std::uint32_t phase) { return static_cast<float>(phase >> 8) * (1.0f / 16777216.0f); }

    Waveform _wave;
    float _frequency = 0.0f;
    std::uint32_t _phase = 0;     // in 2^-32 turns
    std::uint32_t _increment = 0; // per sample
    float _incrementTurns = 0.0f; // the same in turns, for the band-limited edges
    float _inverseRate;
    const float* _sine = detail::SineTable().data();
};

} // namespace engine::synth
