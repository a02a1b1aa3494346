#include "engine/audio/synth/Envelope.h"

#include <algorithm>
#include <cmath>

namespace engine::synth {
namespace {
float HeldLevel(const Adsr& e, float t) {
    if (t < 0.0f) return 0.0f;
    if (t < e.attack) return t / e.attack;
    t -= e.attack;
    if (t < e.decay) return 1.0f + (e.sustain - 1.0f) * (t / e.decay);
    return e.sustain;
}
} // namespace

float Adsr::At(float t, float gate) const {
    if (t < gate) return HeldLevel(*this, t);
    const float fromLevel = HeldLevel(*this, gate);
    if (release <= 0.0f) return 0.0f;
    const float r = (t - gate) / release;
    return r >= 1.0f ? 0.0f : fromLevel * (1.0f - r);
}

float ExpDecay(float t, float timeConstant) {
    if (t < 0.0f || timeConstant <= 0.0f) return 0.0f;
    return std::exp(-t / timeConstant);
}

float SmoothRamp(float t, float start, float length) {
    if (length <= 0.0f) return t >= start ? 1.0f : 0.0f;
    const float x = std::clamp((t - start) / length, 0.0f, 1.0f);
    return x * x * (3.0f - 2.0f * x);
}

} // namespace engine::synth
