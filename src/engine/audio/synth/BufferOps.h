#pragma once
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine::synth {

using Samples = std::vector<float>;

int SecondsToSamples(float seconds, int sampleRate = AudioClip::kDefaultFrequency);

// Adds `source` × gain into `target` starting at sample `offset`. Past the end it is cut off, or
// with `wrap` carried round to the start, which is how a loop keeps the tails of its last notes.
void MixInto(Samples& target, const Samples& source, float gain, int offset = 0, bool wrap = false);
void Scale(Samples& samples, float gain);
float Peak(const Samples& samples);
float Rms(const Samples& samples);
// Scales so the loudest sample is `peak` (a silent buffer stays silent).
void NormalizePeak(Samples& samples, float peak);
// tanh-like saturation: loud passages round off instead of clipping hard; stays within [-1, 1].
void SoftClip(Samples& samples, float drive = 1.0f);
void FadeIn(Samples& samples, float seconds, int sampleRate = AudioClip::kDefaultFrequency);
void FadeOut(Samples& samples, float seconds, int sampleRate = AudioClip::kDefaultFrequency);
// For a buffer rendered `crossfade` seconds longer than the loop wanted: blends that overhang into
// the start (equal power) and cuts it off, so the loop's end runs into its start without a seam.
void MakeSeamlessLoop(Samples& samples, float crossfade, int sampleRate = AudioClip::kDefaultFrequency);

} // namespace engine::synth
