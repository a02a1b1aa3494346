// The mixing the device callback runs.
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/VoiceMixer.h"

using namespace engine;

namespace {

// Sample i holds 0.1 * (i + 1), so each output value tells which clip position it came from, and
// the first sample differs from silence.
std::shared_ptr<const AudioClip> Ramp(int samples, int frequency = 44100) {
    std::vector<float> data(static_cast<std::size_t>(samples));
    for (int i = 0; i < samples; ++i) data[static_cast<std::size_t>(i)] = 0.1f * static_cast<float>(i + 1);
    return AudioClip::Create("ramp", std::move(data), frequency);
}

// The 99 fill exposes frames the mixer leaves unwritten, and also a mixer that adds to the buffer
// instead of overwriting it.
std::vector<float> Pull(VoiceMixer& mixer, int frames) {
    std::vector<float> out(static_cast<std::size_t>(frames), 99.0f);
    mixer.Mix(out.data(), frames);
    return out;
}

void ExpectSamples(const std::vector<float>& actual, const std::vector<float>& expected) {
    // Stops this helper on a size mismatch, so the loop never reads past the shorter vector.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-6) << "sample " << i;
}

TEST(VoiceMixer, PlaysAClipOnceWithGainThenFallsSilent) {
    auto clip = Ramp(4);
    VoiceMixer mixer;
    // The parameters are gain, pitch, loop and paused, then the start offset in seconds. The mixer
    // gets a bare pointer, so the local clip has to outlive the pulls.
    mixer.Start(3, clip.get(), {0.5f, 1.0f, false, false}, 0.0);
    ExpectSamples(Pull(mixer, 6), {0.05f, 0.1f, 0.15f, 0.2f, 0.0f, 0.0f});
    EXPECT_FALSE(mixer.IsSounding(3));
}

TEST(VoiceMixer, LoopWrapsAcrossBuffers) {
    auto clip = Ramp(3);
    VoiceMixer mixer;
    mixer.Start(0, clip.get(), {1.0f, 1.0f, true, false}, 0.0);
    ExpectSamples(Pull(mixer, 4), {0.1f, 0.2f, 0.3f, 0.1f});
    // Goes on at the second clip sample, as the play position is kept between calls to Mix.
    ExpectSamples(Pull(mixer, 4), {0.2f, 0.3f, 0.1f, 0.2f});
    EXPECT_TRUE(mixer.IsSounding(0));
}

TEST(VoiceMixer, VoicesAddUpAndTheMixIsClamped) {
    auto loud = AudioClip::Create("loud", {0.8f, 0.8f});
    VoiceMixer mixer;
    mixer.Start(0, loud.get(), {1.0f, 1.0f, false, false}, 0.0);
    mixer.Start(1, loud.get(), {0.25f, 1.0f, false, false}, 0.0);
    ExpectSamples(Pull(mixer, 2), {1.0f, 1.0f});
    // Voice 1 ended with the last pull, so only the restarted slot 0 is heard: 0.8 * 0.5 * 0.5
    // master = 0.2.
    mixer.Start(0, loud.get(), {0.5f, 1.0f, false, false}, 0.0);
    mixer.SetMasterVolume(0.5f);
    ExpectSamples(Pull(mixer, 1), {0.2f});
}

TEST(VoiceMixer, PitchAndClipRateSetTheStep) {
    auto clip = Ramp(8);
    VoiceMixer fast;
    fast.Start(0, clip.get(), {1.0f, 2.0f, false, false}, 0.0);
    // Pitch 2 steps two clip samples per frame, reading indices 0, 2, 4 and 6.
    ExpectSamples(Pull(fast, 4), {0.1f, 0.3f, 0.5f, 0.7f});

    auto halfRate = Ramp(4, 22050); // one clip sample every two output samples, interpolated
    VoiceMixer slow;
    slow.Start(0, halfRate.get(), {1.0f, 1.0f, false, false}, 0.0);
    // The step is 22050 / 44100 = 0.5, so frame 1 lies between 0.1 and 0.2 and gives 0.15.
    ExpectSamples(Pull(slow, 4), {0.1f, 0.15f, 0.2f, 0.25f});
}

TEST(VoiceMixer, StartOffsetPauseAndStop) {
    std::vector<float> second(44100);
    // Each sample holds its own time in seconds, so the output shows the play position directly.
    for (std::size_t i = 0; i < second.size(); ++i) second[i] = static_cast<float>(i) / 44100.0f;
    auto clip = AudioClip::Create("second", std::move(second));
    VoiceMixer mixer;
    mixer.Start(0, clip.get(), {1.0f, 1.0f, false, false}, 0.5);
    EXPECT_NEAR(Pull(mixer, 1)[0], 0.5f, 1e-4) << "starts half a second in";
    mixer.SetParams(0, {1.0f, 1.0f, false, true});
    // A paused voice writes silence but keeps its slot, so it still counts as sounding.
    ExpectSamples(Pull(mixer, 2), {0.0f, 0.0f});
    EXPECT_TRUE(mixer.IsSounding(0));
    mixer.Stop(0);
    EXPECT_FALSE(mixer.IsSounding(0));
    mixer.Stop(-1); // out-of-range slots are ignored
    // kMaxVoices is one past the last valid slot, so this start must not create a voice.
    mixer.Start(AudioBackend::kMaxVoices, clip.get(), {}, 0.0);
    EXPECT_EQ(mixer.soundingVoiceCount(), 0);
}

} // namespace
