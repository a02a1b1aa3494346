#pragma once
#include "engine/audio/AudioClip.h"

namespace engine::synth {

// First-order low-pass: gentle (6 dB per octave) and cheap.
class OnePoleLowPass {
public:
    explicit OnePoleLowPass(float cutoff, int sampleRate = AudioClip::kDefaultFrequency);
    void SetCutoff(float cutoff);
    float Process(float x) {
        _state += _coefficient * (x - _state);
        return _state;
    }

private:
    float _coefficient = 0.0f;
    float _state = 0.0f;
    float _sampleRate;
};

// First-order high-pass, for taking the rumble out.
class OnePoleHighPass {
public:
    explicit OnePoleHighPass(float cutoff, int sampleRate = AudioClip::kDefaultFrequency);
    float Process(float x) {
        _previousOut = _coefficient * (_previousOut + x - _previousIn);
        _previousIn = x;
        return _previousOut;
    }

private:
    float _coefficient = 0.0f;
    float _previousIn = 0.0f;
    float _previousOut = 0.0f;
};

// Second-order filter from the audio-EQ cookbook (12 dB per octave, resonance by q). The centre or
// cutoff can move while it runs (sweeps), at the price of recomputing the coefficients.
class Biquad {
public:
    enum class Type { LowPass, HighPass, BandPass };
    Biquad(Type type, float frequency, float q = 0.7071f, int sampleRate = AudioClip::kDefaultFrequency);
    void SetFrequency(float frequency);
    float Process(float x) {
        const float y = _b0 * x + _b1 * _x1 + _b2 * _x2 - _a1 * _y1 - _a2 * _y2;
        _x2 = _x1;
        _x1 = x;
        _y2 = _y1;
        _y1 = y;
        return y;
    }

private:
    Type _type;
    float _q;
    float _sampleRate;
    float _b0 = 0, _b1 = 0, _b2 = 0, _a1 = 0, _a2 = 0;
    float _x1 = 0, _x2 = 0, _y1 = 0, _y2 = 0;
};

} // namespace engine::synth
