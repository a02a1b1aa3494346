#pragma once
#include "engine/audio/AudioClip.h"

namespace engine::synth {

enum class Waveform { Sine, Triangle, Saw, Square };

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
float MidiToFrequency(float note);

// Sine of a phase in turns ([0, 1) is one period), read from a table: fast and the same everywhere.
float SineOfPhase(float phase);

// A phase-accumulating oscillator. Saw and square are band-limited at their edges (polyBLEP), so
// they do not hiss with aliases at high pitches.
class Oscillator {
public:
    explicit Oscillator(Waveform wave, float frequency = 440.0f, float startPhase = 0.0f,
                        int sampleRate = AudioClip::kDefaultFrequency);

    void SetFrequency(float frequency);
    float frequency() const { return _frequency; }
    // Next sample in [-1, 1].
    float Next();

private:
    Waveform _wave;
    float _frequency = 0.0f;
    float _phase = 0.0f;     // in turns
    float _increment = 0.0f; // turns per sample
    float _sampleRate;
};

} // namespace engine::synth
