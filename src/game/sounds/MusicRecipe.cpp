/*
 * Synthesises the menu loop by mixing short voices into one sample buffer. MenuMusic walks the
 * chord table a bar at a time and places pad, bass, plucks, kicks and hats by their start in
 * seconds. Each helper builds fresh oscillators and decays and hands them to AddVoice, which adds
 * to what is already there. Every voice wraps, so tails past the end sound at the start and the
 * loop joins up.
 */
#include <array>

#include "engine/audio/synth/Envelope.h"
#include "engine/audio/synth/Filters.h"
#include "engine/audio/synth/Noise.h"
#include "engine/audio/synth/Oscillator.h"
#include "game/sounds/SoundRecipes.h"
#include "game/sounds/VoiceRendering.h"

namespace sound_recipes {

using namespace engine::synth;

namespace {

constexpr float kBeat = 0.5f; // 120 beats a minute
constexpr float kBar = 4.0f * kBeat;

// triad[0] has to stay the lowest note, because the arpeggio reuses it two octaves up as its top.
struct Chord {
    int bassRoot;              // MIDI note
    std::array<int, 3> triad;  // MIDI notes around middle C
};
// C - Am - F - G.
constexpr std::array<Chord, 4> kProgression{{
    {36, {60, 64, 67}},
    {33, {57, 60, 64}},
    {41, {53, 57, 60}},
    {43, {55, 59, 62}},
}};

// The two triangles are detuned 0.35% up and down and beat slowly against each other: at middle C,
// about 261.6 Hz, they sit some 1.8 Hz apart. The gate closes 0.1 s before the bar ends and the
// release fades under the next chord.
void AddPadNote(Samples& out, float start, int note) {
    const float f = MidiToFrequency(static_cast<float>(note));
    const Adsr envelope{0.35f, 0.4f, 0.75f, 0.7f};
    const float gate = kBar - 0.1f;
    AddVoice(
        out, start, envelope.Duration(gate),
        [a = Oscillator(Waveform::Triangle, f * 1.0035f), b = Oscillator(Waveform::Triangle, f * 0.9965f, 0.3f),
         octave = Oscillator(Waveform::Sine, f * 2.0f), envelope, gate](float t) mutable {
            return envelope.At(t, gate) * (0.5f * a.Next() + 0.5f * b.Next() + 0.12f * octave.Next()) * 0.16f;
        },
        true);
}

void AddBassNote(Samples& out, float start, int note) {
    const float f = MidiToFrequency(static_cast<float>(note));
    AddVoice(
        out, start, 0.45f,
        [body = Oscillator(Waveform::Sine, f), edge = Oscillator(Waveform::Triangle, f), ring = Decay(0.22f)](float t) mutable {
            // The 6 ms ramp lifts the note from silence, so it starts without a click.
            const float level = SmoothRamp(t, 0.0f, 0.006f) * ring.Next();
            return level * (0.8f * body.Next() + 0.25f * edge.Next()) * 0.34f;
        },
        true);
}

void AddPluck(Samples& out, float start, int note) {
    const float f = MidiToFrequency(static_cast<float>(note));
    AddVoice(
        out, start, 0.5f,
        [tone = Oscillator(Waveform::Sine, f), overtone = Oscillator(Waveform::Sine, f * 2.0f), ring = Decay(0.14f),
         shine = Decay(0.05f)](float t) mutable {
            const float level = SmoothRamp(t, 0.0f, 0.003f) * ring.Next();
            return level * (tone.Next() + 0.3f * overtone.Next() * shine.Next()) * 0.11f;
        },
        true);
}

void AddSoftKick(Samples& out, float start) {
    AddVoice(
        out, start, 0.3f,
        [body = Oscillator(Waveform::Sine, 100.0f), drop = Decay(0.035f), ring = Decay(0.1f)](float t) mutable {
            // The pitch is set before each sample is taken, so the oscillator's initial 100 Hz is
            // never heard; the decay pulls it down towards 42 Hz.
            body.SetFrequency(42.0f + 70.0f * drop.Next());
            return SmoothRamp(t, 0.0f, 0.002f) * ring.Next() * body.Next() * 0.3f;
        },
        true);
}

void AddHat(Samples& out, float start, std::uint32_t seed) {
    AddVoice(
        out, start, 0.08f,
        [noise = Noise(seed), hiss = OnePoleHighPass(7000.0f), ring = Decay(0.018f)](float) mutable {
            return ring.Next() * hiss.Process(noise.White()) * 0.05f;
        },
        true);
}

} // namespace

// Four bars of 2 s make 8 s, or 352800 samples at 44100 Hz. MenuMusic sizes its buffer from this,
// so the two lengths agree.
int MenuMusicLength() { return SecondsToSamples(kBar * static_cast<float>(kProgression.size())); }

Samples MenuMusic() {
    Samples out(static_cast<std::size_t>(MenuMusicLength()));
    // Chord tones climbing and falling across each bar, in eighths, an octave above the pad.
    constexpr std::array<int, 8> kArpeggio{0, 1, 2, 3, 2, 1, 0, 2};
    std::uint32_t hatSeed = 11;
    for (std::size_t c = 0; c < kProgression.size(); ++c) {
        const Chord& chord = kProgression[c];
        const float barStart = kBar * static_cast<float>(c);
        for (int note : chord.triad) AddPadNote(out, barStart, note);

        AddBassNote(out, barStart, chord.bassRoot);
        AddBassNote(out, barStart + 2.0f * kBeat, chord.bassRoot);
        AddBassNote(out, barStart + 3.5f * kBeat, chord.bassRoot + 7);

        for (std::size_t step = 0; step < kArpeggio.size(); ++step) {
            const int index = kArpeggio[step];
            // Index 3 stands for the root above the other tones: for C the bar runs 72, 76, 79,
            // 84, 79, 76, 72, 79.
            const int note = index < 3 ? chord.triad[static_cast<std::size_t>(index)] + 12 : chord.triad[0] + 24;
            AddPluck(out, barStart + static_cast<float>(step) * kBeat * 0.5f, note);
        }

        AddSoftKick(out, barStart);
        AddSoftKick(out, barStart + 2.0f * kBeat);
        // Hats fall between the beats, 0.25, 0.75, 1.25 and 1.75 s into the bar. The seeds run
        // from 11 to 26 over the loop, so each hat has its own noise and every call repeats it.
        for (int beat = 0; beat < 4; ++beat) AddHat(out, barStart + (static_cast<float>(beat) + 0.5f) * kBeat, hatSeed++);
    }
    // Clipping changes the peak, so it has to come before the step that sets the final level.
    SoftClip(out, 1.2f);
    NormalizePeak(out, 0.7f);
    return out;
}

} // namespace sound_recipes
