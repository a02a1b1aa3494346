/*
 * Evaluates exponential decay directly for a given time, or prepares the constant factor for
 * stepping through it.
 */
#include "engine/audio/synth/Envelope.h"

#include <algorithm>
#include <cmath>

namespace engine::synth {

float ExpDecay(float t, float timeConstant) {
    if (t < 0.0f || timeConstant <= 0.0f) return 0.0f;
    return std::exp(-t / timeConstant);
}

// A time constant of zero or less gives factor 0, so only the first sample sounds.
Decay::Decay(float timeConstant, int sampleRate)
    : _factor(timeConstant > 0.0f ? std::exp(-1.0f / (timeConstant * static_cast<float>(sampleRate))) : 0.0f) {}

} // namespace engine::synth
