#pragma once
#include <algorithm>

namespace engine::synth {

// Attack, decay, sustain, release for a note whose key is held for `gate` seconds. Times in
// seconds, levels in [0, 1]; the release starts from wherever the note was when the key let go.
struct Adsr {
    float attack = 0.01f;
    float decay = 0.1f;
    float sustain = 0.7f;
    float release = 0.2f;

    float At(float t, float gate) const {
        if (t < gate) return HeldLevel(t);
        if (release <= 0.0f) return 0.0f;
        const float r = (t - gate) / release;
        return r >= 1.0f ? 0.0f : HeldLevel(gate) * (1.0f - r);
    }
    // How long the note sounds in all.
    float Duration(float gate) const { return gate + release; }

private:
    float HeldLevel(float t) const {
        if (t < 0.0f) return 0.0f;
        if (t < attack) return t / attack;
        t -= attack;
        if (t < decay) return 1.0f + (sustain - 1.0f) * (t / decay);
        return sustain;
    }
};

// exp(-t / timeConstant): the plain ring-out of a struck or plucked thing. 0 for negative t.
float ExpDecay(float t, float timeConstant);

// ExpDecay sample by sample, without an exp per sample: starts at 1, each Next() returns the level
// and moves one sample on.
class Decay {
public:
    explicit Decay(float timeConstant, int sampleRate = 44100);
    float Next() {
        const float v = _level;
        _level *= _factor;
        return v;
    }

private:
    float _level = 1.0f;
    float _factor;
};

// 0 before `start`, 1 after `start + length`, a smooth S between.
inline float SmoothRamp(float t, float start, float length) {
    if (length <= 0.0f) return t >= start ? 1.0f : 0.0f;
    const float x = std::clamp((t - start) / length, 0.0f, 1.0f);
    return x * x * (3.0f - 2.0f * x);
}

} // namespace engine::synth
