#pragma once

namespace engine::synth {

// Attack, decay, sustain, release for a note whose key is held for `gate` seconds. Times in
// seconds, levels in [0, 1]; the release starts from wherever the note was when the key let go.
struct Adsr {
    float attack = 0.01f;
    float decay = 0.1f;
    float sustain = 0.7f;
    float release = 0.2f;

    float At(float t, float gate) const;
    // How long the note sounds in all.
    float Duration(float gate) const { return gate + release; }
};

// exp(-t / timeConstant): the plain ring-out of a struck or plucked thing. 0 for negative t.
float ExpDecay(float t, float timeConstant);

// 0 before `start`, 1 after `start + length`, a smooth S between.
float SmoothRamp(float t, float start, float length);

} // namespace engine::synth
