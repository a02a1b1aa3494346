#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/audio/synth/Envelope.h"
#include "engine/audio/synth/Filters.h"
#include "engine/audio/synth/Noise.h"
#include "engine/audio/synth/Oscillator.h"
#include "game/sounds/SoundRecipes.h"
#include "game/sounds/VoiceRendering.h"

namespace sound_recipes {

using namespace engine::synth;

namespace {

// A stadium of voices heard as one: pink noise in three vocal bands whose loudness chatters at
// syllable rates, independently per band. `level(t)` is the loudness; `excitement(t)` in [0, 1]
// lifts the bands and brightens the sound from a murmur to a roar. Everything that moves slowly is
// worked out every 64 samples and blended across the block.
template <typename Level, typename Excitement>
Samples Crowd(float seconds, std::uint32_t seed, Level level, Excitement excitement) {
    Samples out(static_cast<std::size_t>(SecondsToSamples(seconds)));
    Noise noise(seed);
    Biquad low(Biquad::Type::BandPass, 300.0f, 0.8f);
    Biquad mid(Biquad::Type::BandPass, 800.0f, 1.1f);
    Biquad high(Biquad::Type::BandPass, 2000.0f, 1.0f);
    // Chatter: three incommensurate rates per band with phases from the seed.
    std::array<float, 9> phase{};
    for (float& p : phase) p = noise.Uniform();
    constexpr std::array<float, 9> rate{2.3f, 3.7f, 5.1f, 2.9f, 4.3f, 6.1f, 3.1f, 4.9f, 7.3f};
    constexpr float kRate = static_cast<float>(engine::AudioClip::kDefaultFrequency);
    constexpr std::size_t kBlock = 64;

    // The gains of the three bands at time t.
    struct Gains {
        float low, mid, high;
    };
    auto gainsAt = [&](float t, float e) {
        float chatter[3];
        for (int band = 0; band < 3; ++band) {
            float sum = 0.0f;
            for (int k = 0; k < 3; ++k) {
                const auto j = static_cast<std::size_t>(band * 3 + k);
                sum += SineOfPhase(phase[j] + rate[j] * t);
            }
            // Excited crowds chatter less and shout more evenly.
            chatter[band] = 1.0f + (0.22f - 0.14f * e) * sum;
        }
        const float l = level(t);
        return Gains{l * chatter[0], 0.9f * l * chatter[1], (0.25f + 0.55f * e) * l * chatter[2]};
    };

    float e = excitement(0.0f);
    Gains from = gainsAt(0.0f, e);
    for (std::size_t blockStart = 0; blockStart < out.size(); blockStart += kBlock) {
        low.SetFrequency(260.0f + 160.0f * e);
        mid.SetFrequency(750.0f + 450.0f * e);
        high.SetFrequency(1900.0f + 900.0f * e);
        const float nextT = static_cast<float>(blockStart + kBlock) / kRate;
        const float nextE = excitement(nextT);
        const Gains to = gainsAt(nextT, nextE);
        const std::size_t blockEnd = std::min(out.size(), blockStart + kBlock);
        for (std::size_t i = blockStart; i < blockEnd; ++i) {
            const float x = static_cast<float>(i - blockStart) / static_cast<float>(kBlock);
            const float source = noise.Pink();
            out[i] = (from.low + (to.low - from.low) * x) * low.Process(source) +
                     (from.mid + (to.mid - from.mid) * x) * mid.Process(source) +
                     (from.high + (to.high - from.high) * x) * high.Process(source);
        }
        from = to;
        e = nextE;
    }
    return out;
}

// A stadium air horn: a bright three-note chord through a horn-shaped low-pass, sagging into pitch.
void AddHornBlast(Samples& out, float start, float length) {
    const Adsr envelope{0.03f, 0.1f, 0.85f, 0.08f};
    AddVoice(out, start, envelope.Duration(length),
             [a = Oscillator(Waveform::Saw, 233.08f), b = Oscillator(Waveform::Saw, 293.66f),
              c = Oscillator(Waveform::Saw, 349.23f), bell = Biquad(Biquad::Type::LowPass, 2200.0f, 1.2f), envelope,
              length](float t) mutable {
                 const float sag = 1.0f - 0.04f * ExpDecay(t, 0.06f);
                 a.SetFrequency(233.08f * sag);
                 b.SetFrequency(293.66f * sag);
                 c.SetFrequency(349.23f * sag);
                 const float chord = 0.45f * a.Next() + 0.35f * b.Next() + 0.3f * c.Next();
                 return envelope.At(t, length) * bell.Process(chord) * 0.32f;
             });
}

} // namespace

namespace {
constexpr float kAmbienceLoop = 8.0f;
constexpr float kAmbienceCrossfade = 1.0f;
constexpr float kGoalRoarSeconds = 5.0f;
constexpr float kMissGroanSeconds = 2.5f;
} // namespace

// The loop made seamless drops the crossfade's overhang.
int MatchAmbienceLength() {
    return SecondsToSamples(kAmbienceLoop + kAmbienceCrossfade) - SecondsToSamples(kAmbienceCrossfade);
}
int GoalRoarLength() { return SecondsToSamples(kGoalRoarSeconds); }
int CrowdCheerLength(float seconds) { return SecondsToSamples(seconds); }
int MissGroanLength() { return SecondsToSamples(kMissGroanSeconds); }

Samples MatchAmbience() {
    constexpr float kLoop = kAmbienceLoop;
    constexpr float kCrossfade = kAmbienceCrossfade;
    Samples out = Crowd(
        kLoop + kCrossfade, 2002,
        [](float t) {
            constexpr float kTwoPi = 6.2831853f;
            return 0.75f + 0.17f * std::sin(kTwoPi * t / 6.7f) + 0.1f * std::sin(kTwoPi * t / 3.9f + 1.3f);
        },
        [](float t) { return 0.12f + 0.08f * SmoothRamp(t, 2.0f, 3.0f) * (1.0f - SmoothRamp(t, 6.0f, 2.5f)); });
    MakeSeamlessLoop(out, kCrossfade);
    NormalizePeak(out, 0.45f);
    return out;
}

Samples GoalRoar() {
    constexpr float kLength = kGoalRoarSeconds;
    Samples out = Crowd(
        kLength, 3003,
        [](float t) { return 0.2f + 0.8f * SmoothRamp(t, 0.05f, 0.7f) - 0.5f * SmoothRamp(t, 2.8f, 2.2f); },
        [](float t) { return SmoothRamp(t, 0.0f, 0.8f) * (1.0f - 0.5f * SmoothRamp(t, 3.0f, 2.0f)); });
    NormalizePeak(out, 0.8f);
    AddHornBlast(out, 0.35f, 0.7f);
    AddHornBlast(out, 1.25f, 1.2f);
    FadeOut(out, 0.6f);
    SoftClip(out, 1.1f);
    NormalizePeak(out, 0.95f);
    return out;
}

Samples CrowdCheer(float seconds, std::uint32_t seed) {
    Samples out = Crowd(
        seconds, seed, [](float t) { return 0.15f + 0.85f * SmoothRamp(t, 0.0f, 0.4f); },
        [seconds](float t) { return 0.3f + 0.7f * SmoothRamp(t, 0.0f, 0.5f) * (1.0f - 0.4f * SmoothRamp(t, 1.5f, seconds)); });
    FadeOut(out, seconds * 0.45f);
    NormalizePeak(out, 0.9f);
    return out;
}

Samples MissGroan() {
    constexpr float kLength = kMissGroanSeconds;
    auto level = [](float t) { return SmoothRamp(t, 0.0f, 0.25f) * (1.0f - SmoothRamp(t, 0.5f, 2.0f)); };
    Samples out = Crowd(kLength, 4004, level, [](float t) { return 0.45f * (1.0f - SmoothRamp(t, 0.0f, 1.8f)); });
    NormalizePeak(out, 0.6f);

    // The voiced "oh": a chorus of low voices sliding down, summed and then sung through one "o"
    // vowel (the filters are the same for every voice, so they can work on the sum).
    struct Singer {
        Oscillator voice;
        float base, wobble, onset;
    };
    Noise pitches(4005);
    std::vector<Singer> singers;
    for (int v = 0; v < 8; ++v) {
        const float base = 120.0f + 80.0f * pitches.Uniform();
        const float wobble = 4.5f + 2.0f * pitches.Uniform();
        const float onset = 0.06f * pitches.Uniform();
        singers.push_back({Oscillator(Waveform::Saw, base), base, wobble, onset});
    }
    Biquad vowel(Biquad::Type::BandPass, 480.0f, 1.6f);
    Biquad warmth(Biquad::Type::LowPass, 900.0f);
    int sample = 0;
    AddVoice(out, 0.0f, kLength, [&](float t) {
        // The pitches move slowly: retune every 32 samples.
        if (sample++ % 32 == 0) {
            const float glide = 1.0f - 0.22f * SmoothRamp(t, 0.3f, 1.6f);
            for (Singer& s : singers) s.voice.SetFrequency(s.base * glide * (1.0f + 0.012f * SineOfPhase(s.wobble * t)));
        }
        float chorus = 0.0f;
        for (Singer& s : singers)
            if (t >= s.onset) chorus += s.voice.Next();
        return level(t) * warmth.Process(vowel.Process(chorus)) * 0.22f;
    });
    NormalizePeak(out, 0.85f);
    return out;
}

} // namespace sound_recipes
