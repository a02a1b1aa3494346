// The synthesis toolkit: the building blocks of every game sound.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "engine/audio/synth/BufferOps.h"
#include "engine/audio/synth/Envelope.h"
#include "engine/audio/synth/Filters.h"
#include "engine/audio/synth/Noise.h"
#include "engine/audio/synth/Oscillator.h"

using namespace engine::synth;

namespace {

// A crossing is a strictly negative sample followed by one at or above zero, so a sample of
// exactly 0 ends a crossing and is not counted twice. A wave that begins at 0 has no crossing for
// its first period, so 441 periods may count as 440; hence the tolerance of 1 below.
int RisingZeroCrossings(const Samples& s) {
    int n = 0;
    for (std::size_t i = 1; i < s.size(); ++i) n += s[i - 1] < 0.0f && s[i] >= 0.0f ? 1 : 0;
    return n;
}

// Takes the oscillator by value, so the caller's phase does not advance.
Samples Render(Oscillator osc, int count) {
    Samples out(static_cast<std::size_t>(count));
    for (float& s : out) s = osc.Next();
    return out;
}

class OscillatorWaves : public ::testing::TestWithParam<Waveform> {};

TEST_P(OscillatorWaves, HasItsFrequencyAndStaysInRange) {
    // One second of 441 Hz: 441 periods, bounded (the band-limited edges overshoot only slightly).
    const Samples s = Render(Oscillator(GetParam(), 441.0f, 0.1f), 44100);
    EXPECT_NEAR(RisingZeroCrossings(s), 441, 1);
    EXPECT_LE(Peak(s), 1.1f);
    EXPECT_GT(Peak(s), 0.9f);
    // The 0.0 start value makes accumulate sum in double, which keeps rounding out of a
    // 44100-sample mean.
    EXPECT_NEAR(std::accumulate(s.begin(), s.end(), 0.0) / s.size(), 0.0, 0.02) << "no offset";
}

INSTANTIATE_TEST_SUITE_P(Synth, OscillatorWaves,
                         ::testing::Values(Waveform::Sine, Waveform::Triangle, Waveform::Saw, Waveform::Square));

TEST(Synth, SineTableMatchesTheSine) {
    // The sweep covers a whole period below 0 and one above 1, so phases outside 0 to 1 have to
    // wrap correctly too.
    for (float phase = -1.0f; phase <= 2.0f; phase += 0.0371f)
        EXPECT_NEAR(SineOfPhase(phase), std::sin(phase * 6.28318530718f), 2e-6) << phase;
    EXPECT_NEAR(MidiToFrequency(69), 440.0f, 1e-3);
    // Note 60 lies nine semitones below 69: 440 * 2^(-9/12) = 261.626.
    EXPECT_NEAR(MidiToFrequency(60), 261.626f, 1e-2);
}

TEST(Synth, NoiseIsSeededBoundedAndZeroMean) {
    // a and b share a seed and must stay in step, so each pass draws exactly once from every
    // generator; x keeps a's draw for all the checks.
    Noise a(7), b(7), c(8);
    double sum = 0.0;
    bool differs = false;
    for (int i = 0; i < 20000; ++i) {
        const float x = a.White();
        ASSERT_EQ(x, b.White());
        // One difference is enough; single equal values from two seeds are allowed.
        differs |= x != c.White();
        ASSERT_GE(x, -1.0f);
        ASSERT_LT(x, 1.0f);
        sum += x;
    }
    EXPECT_TRUE(differs);
    // For values spread evenly over -1 to 1, the mean of 20000 deviates by about 0.004, so 0.02
    // leaves ample room.
    EXPECT_NEAR(sum / 20000.0, 0.0, 0.02);
    Noise pink(3);
    for (int i = 0; i < 20000; ++i) ASSERT_LT(std::fabs(pink.Pink()), 1.0f);
}

// Steady-state loudness of a sine through a filter, relative to its input.
template <typename Filter>
float Gain(Filter filter, float frequency) {
    Oscillator osc(Waveform::Sine, frequency);
    // The same oscillator runs on into the measurement, so its phase does not jump and start a new
    // transient.
    for (int i = 0; i < 4410; ++i) filter.Process(osc.Next()); // settle
    // 8820 samples are 0.2 s at 44100 Hz, a whole number of periods for each frequency used below
    // (10 at 50 Hz), so no partial period skews the RMS.
    Samples out(8820);
    for (float& s : out) s = filter.Process(osc.Next());
    // A full-scale sine has an RMS of 1/sqrt(2), so an unchanged signal gives 1.
    return Rms(out) / 0.70710678f;
}

TEST(Synth, FiltersPassTheirBandAndCutTheRest) {
    EXPECT_GT(Gain(OnePoleLowPass(500.0f), 50.0f), 0.95f);
    // A one-pole filter falls off as 1/sqrt(1 + (f/fc)^2): about 0.06 at 16 times the cutoff. The
    // two-pole filters below reach about 0.01 at ten times.
    EXPECT_LT(Gain(OnePoleLowPass(500.0f), 8000.0f), 0.1f);
    EXPECT_LT(Gain(OnePoleHighPass(2000.0f), 50.0f), 0.05f);
    EXPECT_GT(Gain(OnePoleHighPass(2000.0f), 12000.0f), 0.85f);
    EXPECT_NEAR(Gain(Biquad(Biquad::Type::BandPass, 1000.0f, 2.0f), 1000.0f), 1.0f, 0.03);
    EXPECT_LT(Gain(Biquad(Biquad::Type::BandPass, 1000.0f, 2.0f), 100.0f), 0.1f);
    EXPECT_LT(Gain(Biquad(Biquad::Type::LowPass, 500.0f), 5000.0f), 0.02f);
    EXPECT_LT(Gain(Biquad(Biquad::Type::HighPass, 5000.0f), 500.0f), 0.02f);
    EXPECT_NEAR(Gain(Biquad(Biquad::Type::LowPass, 500.0f), 500.0f), 0.7071f, 0.02) << "-3 dB at the cutoff";
}

TEST(Synth, AdsrShape) {
    // Attack 0.1 s, decay 0.2 s, sustain level 0.5, release 0.4 s.
    const Adsr e{0.1f, 0.2f, 0.5f, 0.4f};
    struct Point {
        // t counts from the start of the note, and gate is how long it is held before the release
        // begins.
        float t, gate, level;
    };
    // At 0.2 s the decay is halfway from 1 to 0.5, so 0.75; at 1.2 s with a gate of 1 the release
    // is halfway from 0.5, so 0.25.
    const Point points[] = {
        {0.0f, 1.0f, 0.0f},  {0.05f, 1.0f, 0.5f}, {0.1f, 1.0f, 1.0f},  {0.2f, 1.0f, 0.75f},
        {0.5f, 1.0f, 0.5f},  {1.2f, 1.0f, 0.25f}, {1.4f, 1.0f, 0.0f},  {5.0f, 1.0f, 0.0f},
        // Let go during the attack: the release starts from 0.5.
        {0.05f, 0.05f, 0.5f}, {0.25f, 0.05f, 0.25f}, {0.45f, 0.05f, 0.0f},
    };
    for (const Point& p : points) EXPECT_NEAR(e.At(p.t, p.gate), p.level, 1e-4) << "t " << p.t << " gate " << p.gate;
    EXPECT_NEAR(ExpDecay(0.3f, 0.3f), std::exp(-1.0f), 1e-6);
    // Before its start the decay is silent rather than growing above 1.
    EXPECT_EQ(ExpDecay(-0.1f, 0.3f), 0.0f);
    // The ramp starts at 1 and lasts 1: flat 0 before, 0.5 midway, flat 1 after.
    EXPECT_EQ(SmoothRamp(0.5f, 1.0f, 1.0f), 0.0f);
    EXPECT_EQ(SmoothRamp(1.5f, 1.0f, 1.0f), 0.5f);
    EXPECT_EQ(SmoothRamp(2.5f, 1.0f, 1.0f), 1.0f);
}

TEST(Synth, MixIntoCutsOrWraps) {
    Samples target(4, 0.0f);
    // From index 2 only two of the three samples fit; the third is dropped and the target keeps
    // its size.
    MixInto(target, {1.0f, 2.0f, 3.0f}, 0.5f, 2);
    EXPECT_EQ(target, (Samples{0.0f, 0.0f, 0.5f, 1.0f}));
    // With wrapping, 1 is added to the 1.0 at index 3, and 2 and 3 carry on at indices 0 and 1.
    MixInto(target, {1.0f, 2.0f, 3.0f}, 1.0f, 3, true);
    EXPECT_EQ(target, (Samples{2.0f, 3.0f, 0.5f, 2.0f}));
}

TEST(Synth, SeamlessLoopRunsItsEndIntoItsStart) {
    // A rising line with a jump where the loop would restart: after the blend the step across the
    // seam is no bigger than the steps inside the loop.
    const int loopLength = 4410;
    const int overhang = 441;
    Samples s(static_cast<std::size_t>(loopLength + overhang));
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = static_cast<float>(i) / static_cast<float>(s.size());
    // 0.01 s is 441 samples, the overhang, which the blend uses up. Unblended, the seam would jump
    // by about 0.91.
    MakeSeamlessLoop(s, 0.01f);
    ASSERT_EQ(s.size(), static_cast<std::size_t>(loopLength));
    const float seamStep = std::fabs(s.front() - s.back());
    EXPECT_LT(seamStep, 3.0f / static_cast<float>(loopLength + overhang));
}

TEST(Synth, NormaliseFadeAndSoftClip) {
    Samples s{0.1f, -0.4f, 0.2f, 0.3f};
    // The peak is the largest magnitude, here -0.4, so everything doubles and signs are kept.
    NormalizePeak(s, 0.8f);
    EXPECT_FLOAT_EQ(Peak(s), 0.8f);
    EXPECT_FLOAT_EQ(s[1], -0.8f);
    Samples silent(10, 0.0f);
    // Silence has no peak to scale by; dividing by it would fill the buffer with NaN.
    NormalizePeak(silent, 1.0f);
    EXPECT_EQ(Peak(silent), 0.0f);

    Samples loud{5.0f, -5.0f, 0.9f, 0.05f};
    SoftClip(loud, 1.0f);
    // The exact match needs full saturation, as tanh(5) itself is just under 1.
    EXPECT_EQ(loud[0], 1.0f);
    EXPECT_EQ(loud[1], -1.0f);
    EXPECT_NEAR(loud[2], std::tanh(0.9f), 0.02f) << "rounds off like tanh";
    EXPECT_NEAR(loud[3], 0.05f, 1e-3) << "quiet samples pass almost untouched";

    // Each fade takes 22050 samples, so the two meet in the middle without overlapping. The
    // fade-in starts at 0, while the fade-out ends one step above it.
    Samples ones(44100, 1.0f);
    FadeIn(ones, 0.5f);
    FadeOut(ones, 0.5f);
    EXPECT_EQ(ones.front(), 0.0f);
    EXPECT_NEAR(ones[11025], 0.5f, 1e-3);
    EXPECT_NEAR(ones.back(), 1.0f / 22050.0f, 1e-6);
}

} // namespace
