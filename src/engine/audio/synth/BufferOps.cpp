/*
 * Works on whole sample buffers in place: mixing, levels, saturation, fades and loop joining.
 * Durations pass through SecondsToSamples, and the functions that take them check the count
 * against the buffer size before indexing. Only MakeSeamlessLoop changes a buffer's length.
 */
#include "engine/audio/synth/BufferOps.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::synth {

int SecondsToSamples(float seconds, int sampleRate) {
    // Rounding matters because 0.01f is slightly below 0.01: at 44100 Hz truncation would give 440
    // samples, rounding gives 441. Negative times give 0.
    return std::max(0, static_cast<int>(std::lround(static_cast<double>(seconds) * sampleRate)));
}

void MixInto(Samples& target, const Samples& source, float gain, int offset, bool wrap) {
    const std::size_t n = target.size();
    // An empty target has nowhere to write and would make the wrap below a modulo by zero.
    if (n == 0) return;
    for (std::size_t i = 0; i < source.size(); ++i) {
        const long long index = static_cast<long long>(offset) + static_cast<long long>(i);
        std::size_t at;
        // With 10 samples, index 12 wraps to 2 and index -3 to 7; adding n is needed because %
        // keeps the negative sign. Without wrap, outside samples are skipped one by one, since a
        // negative offset may still reach the buffer later.
        if (index >= 0 && static_cast<std::size_t>(index) < n) at = static_cast<std::size_t>(index);
        else if (wrap) at = static_cast<std::size_t>(((index % static_cast<long long>(n)) + static_cast<long long>(n)) %
                                                     static_cast<long long>(n));
        else continue;
        target[at] += source[i] * gain;
    }
}

void Scale(Samples& samples, float gain) {
    for (float& s : samples) s *= gain;
}

float Peak(const Samples& samples) {
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

float Rms(const Samples& samples) {
    if (samples.empty()) return 0.0f;
    // Summed in double so that small squares are not lost against a large running total in long
    // buffers.
    double sum = 0.0;
    for (float s : samples) sum += static_cast<double>(s) * s;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

void NormalizePeak(Samples& samples, float peak) {
    const float current = Peak(samples);
    if (current > 0.0f) Scale(samples, peak / current);
}

void SoftClip(Samples& samples, float drive) {
    // A rational tanh: close to it, much cheaper, and reaching exactly ±1 only beyond ±3.
    for (float& s : samples) {
        // At 3 the formula gives 3 × 36 / 108 = 1, but at 4 it already exceeds 1, so the clamp is
        // what keeps the output in range.
        const float x = std::clamp(s * drive, -3.0f, 3.0f);
        s = x * (27.0f + x * x) / (27.0f + 9.0f * x * x);
    }
}

void FadeIn(Samples& samples, float seconds, int sampleRate) {
    const std::size_t n = std::min(samples.size(), static_cast<std::size_t>(SecondsToSamples(seconds, sampleRate)));
    // For n = 4 the factors are 0, 0.25, 0.5 and 0.75, and the next sample is at full level.
    for (std::size_t i = 0; i < n; ++i) samples[i] *= static_cast<float>(i) / static_cast<float>(n);
}

void FadeOut(Samples& samples, float seconds, int sampleRate) {
    const std::size_t n = std::min(samples.size(), static_cast<std::size_t>(SecondsToSamples(seconds, sampleRate)));
    const std::size_t start = samples.size() - n;
    // For n = 4 the factors are 1, 0.75, 0.5 and 0.25, so the last sample keeps 1/n of its level.
    for (std::size_t i = 0; i < n; ++i) samples[start + i] *= static_cast<float>(n - i) / static_cast<float>(n);
}

void MakeSeamlessLoop(Samples& samples, float crossfade, int sampleRate) {
    const std::size_t overhang = static_cast<std::size_t>(SecondsToSamples(crossfade, sampleRate));
    // An overhang longer than half the buffer would overlap the head, and the blend would read
    // samples it had already changed; such a buffer is left as it is.
    if (overhang == 0 || overhang * 2 > samples.size()) return;
    const std::size_t loopLength = samples.size() - overhang;
    for (std::size_t i = 0; i < overhang; ++i) {
        // At i = 0 the sine is 0 and the cosine 1, so the first sample becomes the one that
        // followed the last sample kept.
        const float x = static_cast<float>(i) / static_cast<float>(overhang) * std::numbers::pi_v<float> * 0.5f;
        // The loop's head fades in under the tail it continues from.
        samples[i] = samples[i] * std::sin(x) + samples[loopLength + i] * std::cos(x);
    }
    samples.resize(loopLength);
}

} // namespace engine::synth
