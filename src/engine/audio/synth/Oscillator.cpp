#include "engine/audio/synth/Oscillator.h"

#include <array>
#include <cmath>
#include <numbers>

namespace engine::synth {
namespace {

constexpr int kTableSize = 4096;

const std::array<float, kTableSize + 1>& SineTable() {
    static const auto table = [] {
        std::array<float, kTableSize + 1> t{};
        for (int i = 0; i <= kTableSize; ++i)
            t[static_cast<std::size_t>(i)] =
                static_cast<float>(std::sin(2.0 * std::numbers::pi * static_cast<double>(i) / kTableSize));
        return t;
    }();
    return table;
}

// Correction that rounds off a unit step at phase 0 over one sample on each side.
float PolyBlep(float t, float dt) {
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

} // namespace

float MidiToFrequency(float note) { return 440.0f * std::exp2((note - 69.0f) / 12.0f); }

float SineOfPhase(float phase) {
    phase -= std::floor(phase);
    const float x = phase * kTableSize;
    const int i = static_cast<int>(x);
    const float frac = x - static_cast<float>(i);
    const auto& t = SineTable();
    return t[static_cast<std::size_t>(i)] + (t[static_cast<std::size_t>(i) + 1] - t[static_cast<std::size_t>(i)]) * frac;
}

Oscillator::Oscillator(Waveform wave, float frequency, float startPhase, int sampleRate)
    : _wave(wave), _phase(startPhase - std::floor(startPhase)), _sampleRate(static_cast<float>(sampleRate)) {
    SetFrequency(frequency);
}

void Oscillator::SetFrequency(float frequency) {
    _frequency = frequency;
    _increment = frequency / _sampleRate;
}

float Oscillator::Next() {
    const float p = _phase;
    const float dt = std::fabs(_increment);
    float value = 0.0f;
    switch (_wave) {
    case Waveform::Sine: value = SineOfPhase(p); break;
    case Waveform::Triangle: value = p < 0.5f ? 4.0f * p - 1.0f : 3.0f - 4.0f * p; break;
    case Waveform::Saw: value = 2.0f * p - 1.0f - PolyBlep(p, dt); break;
    case Waveform::Square: {
        float shifted = p + 0.5f;
        shifted -= std::floor(shifted);
        value = (p < 0.5f ? 1.0f : -1.0f) + PolyBlep(p, dt) - PolyBlep(shifted, dt);
        break;
    }
    }
    _phase += _increment;
    _phase -= std::floor(_phase);
    return value;
}

} // namespace engine::synth
