/*
 * Turns cutoff or centre frequencies into filter coefficients for two one-pole filters and a
 * biquad. Each frequency goes through the same clamp first, and the setters recompute coefficients
 * from the stored sample rate, so a filter can be retuned after construction.
 */
#include "engine/audio/synth/Filters.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::synth {
namespace {
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
// The upper limit stays below half the sample rate, 21609 Hz at 44100, where the biquad's sine
// would reach zero. The lower one keeps the high-pass from dividing by zero.
float ClampToAudible(float frequency, float sampleRate) { return std::clamp(frequency, 1.0f, sampleRate * 0.49f); }
} // namespace

OnePoleLowPass::OnePoleLowPass(float cutoff, int sampleRate) : _sampleRate(static_cast<float>(sampleRate)) {
    SetCutoff(cutoff);
}

void OnePoleLowPass::SetCutoff(float cutoff) {
    // For 1000 Hz at 44100 Hz this is 1 - exp(-0.1425), about 0.133; a higher cutoff moves it
    // towards 1.
    _coefficient = 1.0f - std::exp(-kTwoPi * ClampToAudible(cutoff, _sampleRate) / _sampleRate);
}


OnePoleHighPass::OnePoleHighPass(float cutoff, int sampleRate) {
    const float rate = static_cast<float>(sampleRate);
    const float rc = 1.0f / (kTwoPi * ClampToAudible(cutoff, rate));
    const float dt = 1.0f / rate;
    // For 1000 Hz at 44100 Hz this comes to about 0.875, and a higher cutoff lowers it.
    _coefficient = rc / (rc + dt);
}


Biquad::Biquad(Type type, float frequency, float q, int sampleRate)
    : _type(type), _q(std::max(q, 0.05f)), _sampleRate(static_cast<float>(sampleRate)) {
    // Reads _type, _q and _sampleRate, so it has to follow their initialisation. The floor of 0.05
    // on q keeps alpha finite.
    SetFrequency(frequency);
}

void Biquad::SetFrequency(float frequency) {
    const float w0 = kTwoPi * ClampToAudible(frequency, _sampleRate) / _sampleRate;
    const float cosW = std::cos(w0);
    const float alpha = std::sin(w0) / (2.0f * _q);
    float b0 = 0, b1 = 0, b2 = 0;
    switch (_type) {
    // The b terms and the a terms both add up to 2(1 - cosW), so a constant signal has gain 1; in
    // the high-pass case the b terms add up to 0.
    case Type::LowPass:
        b0 = (1.0f - cosW) * 0.5f;
        b1 = 1.0f - cosW;
        b2 = b0;
        break;
    case Type::HighPass:
        b0 = (1.0f + cosW) * 0.5f;
        b1 = -(1.0f + cosW);
        b2 = b0;
        break;
    case Type::BandPass: // unity gain at the centre
        b0 = alpha;
        b1 = 0.0f;
        b2 = -alpha;
        break;
    }
    // Dividing by a0 scales the leading feedback coefficient to 1, so it need not be stored.
    const float a0 = 1.0f + alpha;
    _b0 = b0 / a0;
    _b1 = b1 / a0;
    _b2 = b2 / a0;
    _a1 = -2.0f * cosW / a0;
    _a2 = (1.0f - alpha) / a0;
}


} // namespace engine::synth
