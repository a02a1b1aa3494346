/*
 * Synthesises the kick, the button click and the whistle, each as a tonal voice with a layer of
 * noise added over it. A recipe sizes its buffer, adds its voices and scales the peak last, so the
 * balance between the layers is kept. The noise seeds are fixed or passed in, so equal arguments
 * give equal samples.
 */
#include "engine/audio/synth/Envelope.h"
#include "engine/audio/synth/Filters.h"
#include "engine/audio/synth/Noise.h"
#include "engine/audio/synth/Oscillator.h"
#include "game/sounds/SoundRecipes.h"
#include "game/sounds/VoiceRendering.h"

namespace sound_recipes {

using namespace engine::synth;

namespace {
// Used by both the recipe and its length function, so a silent clip lasts as long as the
// synthesised one.
constexpr float kKickSeconds = 0.28f;
constexpr float kClickSeconds = 0.06f;
} // namespace

int KickLength() { return SecondsToSamples(kKickSeconds); }
int ButtonClickLength() { return SecondsToSamples(kClickSeconds); }
int WhistleLength(float seconds) { return SecondsToSamples(seconds); }

// The weight stretches only the two decays of the body: 1.4 turns 0.025 and 0.055 into 0.035 and
// 0.077. The clip's length stays the same, and the seed changes only the slap.
Samples Kick(std::uint32_t seed, float weight) {
    constexpr float kLength = kKickSeconds;
    Samples out(static_cast<std::size_t>(SecondsToSamples(kLength)));
    // The ball's body: a sine dropping fast in pitch, the harder the hit the longer it rings.
    AddVoice(out, 0.0f, kLength,
             [body = Oscillator(Waveform::Sine, 160.0f), drop = Decay(0.025f * weight),
              ring = Decay(0.055f * weight)](float t) mutable {
                 // As drop goes from 1 to 0, the pitch falls from 163 Hz to 48 Hz.
                 body.SetFrequency(48.0f + 115.0f * drop.Next());
                 return SmoothRamp(t, 0.0f, 0.0015f) * ring.Next() * body.Next();
             });
    // The boot's slap on the leather.
    AddVoice(out, 0.0f, 0.06f,
             [noise = Noise(seed), slap = Biquad(Biquad::Type::BandPass, 1800.0f, 0.8f)](float t) mutable {
                 return SmoothRamp(t, 0.0f, 0.0007f) * ExpDecay(t, 0.009f) * slap.Process(noise.White()) * 1.6f;
             });
    NormalizePeak(out, 0.9f);
    return out;
}

Samples ButtonClick() {
    constexpr float kLength = kClickSeconds;
    Samples out(static_cast<std::size_t>(SecondsToSamples(kLength)));
    AddVoice(out, 0.0f, kLength,
             [high = Oscillator(Waveform::Sine, 2000.0f), low = Oscillator(Waveform::Sine, 1200.0f)](float t) mutable {
                 // The lower tone fades more slowly, so the click starts bright and ends darker.
                 return SmoothRamp(t, 0.0f, 0.0005f) * (ExpDecay(t, 0.006f) * high.Next() + 0.5f * ExpDecay(t, 0.01f) * low.Next());
             });
    AddVoice(out, 0.0f, 0.01f, [noise = Noise(505), tick = OnePoleHighPass(3000.0f)](float t) mutable {
        return SmoothRamp(t, 0.0f, 0.0004f) * ExpDecay(t, 0.0015f) * tick.Process(noise.White()) * 0.4f;
    });
    // Brings the last 10 ms down to silence, so that the end of the clip makes no click of its
    // own.
    FadeOut(out, 0.01f);
    NormalizePeak(out, 0.6f);
    return out;
}

Samples Whistle(float seconds) {
    Samples out(static_cast<std::size_t>(SecondsToSamples(seconds)));
    const Adsr envelope{0.012f, 0.05f, 0.85f, 0.05f};
    // The note is let go one release before the end, so its fade fits in the buffer: 0.65 s for a
    // whistle of 0.7 s. The length must therefore be more than the release.
    const float gate = seconds - envelope.release;
    // Two chambers a fourth apart, both warbled by the pea rolling about 28 times a second: a small
    // rise and fall in pitch and a deep flutter in loudness.
    AddVoice(out, 0.0f, seconds,
             [upper = Oscillator(Waveform::Sine, 3100.0f), lower = Oscillator(Waveform::Sine, 2600.0f),
              overtone = Oscillator(Waveform::Sine, 6200.0f), envelope, gate](float t) mutable {
                 constexpr float kTrill = 28.0f;
                 const float roll = SineOfPhase(kTrill * t);
                 // A quarter turn ahead of roll, so loudness and pitch do not peak together. It
                 // swings between 0.3 and 1.0.
                 const float flutter = 0.65f + 0.35f * SineOfPhase(kTrill * t + 0.25f);
                 const float blowIn = 0.93f + 0.07f * SmoothRamp(t, 0.0f, 0.03f);
                 // One bend for all three tones keeps their intervals fixed. The roll moves the
                 // upper one by about 56 Hz either way.
                 const float bend = blowIn * (1.0f + 0.018f * roll);
                 upper.SetFrequency(3100.0f * bend);
                 lower.SetFrequency(2600.0f * bend);
                 overtone.SetFrequency(6200.0f * bend);
                 const float tone = upper.Next() + 0.6f * lower.Next() + 0.08f * overtone.Next();
                 return envelope.At(t, gate) * flutter * tone;
             });
    // The breath shares the tones' envelope and gate, so it starts and stops with them.
    AddVoice(out, 0.0f, seconds,
             [noise = Noise(606), breath = Biquad(Biquad::Type::BandPass, 3000.0f, 3.0f), envelope, gate](float t) mutable {
                 return envelope.At(t, gate) * breath.Process(noise.White()) * 0.25f;
             });
    NormalizePeak(out, 0.8f);
    return out;
}

} // namespace sound_recipes
