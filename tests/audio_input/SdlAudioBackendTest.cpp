// The SDL device backend, run on SDL's dummy driver so it works without a sound card.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

#include "AudioInputTestSupport.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"

using namespace engine;
using audioinputtest::StepFrames;

namespace {

// Sets SDL's audio driver for the life of the object.
class AudioDriver {
public:
    // Has to exist before a backend is opened, as SDL reads the variable when audio starts. The
    // final 1 overwrites a value already set.
    explicit AudioDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }
    ~AudioDriver() { unsetenv("SDL_AUDIODRIVER"); }
};

// Clips here hold 44100 samples a second, so 0.5 s gives 22050. Adding 0.5 rounds to the nearest
// count, where the cast alone would cut a product that lands just below a whole number.
std::shared_ptr<const AudioClip> Constant(float value, float seconds) {
    return AudioClip::Create("constant", std::vector<float>(static_cast<std::size_t>(seconds * 44100.0f + 0.5f), value));
}

// A machine without sound must still run: the system swaps in the silent backend and says so in
// one plain message, not a warning.
TEST(SdlAudioBackend, FallsBackToSilenceWithOneLineWhenNoDeviceOpens) {
    AudioDriver driver("no-such-driver");
    audioinputtest::LogCapture log;
    auto system = AudioSystem::CreateForDevice();
    EXPECT_STREQ(system->backend().name(), "silent");
    EXPECT_FALSE(system->backend().hasDevice());
    ASSERT_EQ(log.messages.size(), 1u);
    EXPECT_NE(log.messages[0].find("no sound device"), std::string::npos) << log.messages[0];
    EXPECT_TRUE(log.warnings.empty());
}

TEST(SdlAudioBackend, OpensTheDummyDevice) {
    AudioDriver driver("dummy");
    audioinputtest::LogCapture log;
    auto system = AudioSystem::CreateForDevice();
    EXPECT_STREQ(system->backend().name(), "sdl");
    EXPECT_TRUE(system->backend().hasDevice());
    EXPECT_TRUE(log.messages.empty());
}

// The same script of plays and stops must give the same isPlaying frame by frame on both backends.
struct BackendCase {
    const char* name;
    // A factory, so that the backend is opened inside the test, once the dummy driver is set.
    std::function<std::unique_ptr<AudioBackend>()> make;
};

class SameTimingOnEveryBackend : public audioinputtest::SceneTest,
                                 public ::testing::WithParamInterface<BackendCase> {};

TEST_P(SameTimingOnEveryBackend, OneShotLoopAndStop) {
    AudioDriver driver("dummy");
    auto backend = GetParam().make();
    ASSERT_NE(backend, nullptr);
    AudioSystem system(std::move(backend));
    Runtime::AddSystem(&system);

    auto* oneShot = GameObject::Create("OneShot")->AddComponent<AudioSource>();
    // Keeps the one-shot quiet until Play, so its length is counted from a known frame. The loop
    // keeps the default and starts by itself.
    oneShot->SetPlayOnAwake(false);
    oneShot->SetClip(Constant(0.3f, 0.5f));
    auto* loop = GameObject::Create("Loop")->AddComponent<AudioSource>();
    loop->SetClip(Constant(0.2f, 0.2f));
    loop->SetLoop(true);

    oneShot->Play();
    // 0.5 s is 30 frames at 60 a second: after 29 it still plays, and the next step ends it.
    StepFrames(29);
    EXPECT_TRUE(oneShot->isPlaying());
    EXPECT_TRUE(loop->isPlaying());
    StepFrames(1);
    EXPECT_FALSE(oneShot->isPlaying());
    // Sixty frames are five laps of the 0.2 s loop, so a loop that stopped at the clip's end would
    // be noticed.
    StepFrames(60);
    EXPECT_TRUE(loop->isPlaying());
    // Only the loop counts here; the finished one-shot has given its voice back.
    EXPECT_EQ(system.backend().activeVoiceCount(), 1);
    loop->Stop();
    StepFrames(1);
    EXPECT_EQ(system.backend().activeVoiceCount(), 0);
    // The system is a local whose address Runtime holds, so Runtime must let go of it before this
    // scope ends.
    Runtime::Reset();
}

INSTANTIATE_TEST_SUITE_P(Backends, SameTimingOnEveryBackend,
                         ::testing::Values(BackendCase{"silent", [] { return std::make_unique<SilentAudioBackend>(); }},
                                           BackendCase{"sdl", []() -> std::unique_ptr<AudioBackend> {
                                                           return SdlAudioBackend::Open();
                                                       }}),
                         [](const auto& info) { return std::string(info.param.name); });

// With the device paused the test pulls the mix itself, through the same hand-over the callback uses.
class SdlRender : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        // Without a running device no callback pulls audio, which leaves Pull as the only reader
        // and makes every sample predictable.
        backend = SdlAudioBackend::Open(&error, {.runDevice = false});
        ASSERT_NE(backend, nullptr) << error;
    }
    // Each call moves the mix forward by that many samples, one float each.
    std::vector<float> Pull(int frames) {
        std::vector<float> out(static_cast<std::size_t>(frames));
        backend->Render(out.data(), frames);
        return out;
    }
    // Declared before the backend, so the variable stays set until the backend is gone.
    AudioDriver driver{"dummy"};
    std::unique_ptr<SdlAudioBackend> backend;
};

TEST_F(SdlRender, CommandsReachTheMixOnlyAfterTheFrameHandsThemOver) {
    auto clip = Constant(0.5f, 0.1f);
    const VoiceHandle voice = backend->StartVoice(clip, {0.5f, 1.0f, true, false}, 0.0);
    ASSERT_TRUE(voice.valid());
    EXPECT_EQ(Pull(4), std::vector<float>(4, 0.0f)) << "not handed over yet";
    backend->Flush();
    // Clip value 0.5 times voice volume 0.5.
    EXPECT_EQ(Pull(4), std::vector<float>(4, 0.25f));

    backend->SetVoiceParams(voice, {1.0f, 1.0f, true, false});
    backend->SetMasterVolume(0.5f);
    backend->Flush();
    // The voice is now at full volume and the master at 0.5, so 0.5 * 1 * 0.5 gives 0.25 again;
    // missing either change would give another level.
    EXPECT_EQ(Pull(2), std::vector<float>(2, 0.25f));

    backend->StopVoice(voice);
    backend->Flush();
    EXPECT_EQ(Pull(2), std::vector<float>(2, 0.0f));
}

TEST_F(SdlRender, AStoppedVoiceIsReusedOnlyAfterTheMixHasLetGoOfIt) {
    auto clip = Constant(0.1f, 0.1f);
    std::vector<VoiceHandle> voices;
    // Takes every voice, so a later start can succeed only by reusing one.
    for (int i = 0; i < AudioBackend::kMaxVoices; ++i) voices.push_back(backend->StartVoice(clip, {}, 0.0));
    EXPECT_FALSE(backend->StartVoice(clip, {}, 0.0).valid()) << "every voice busy";
    backend->Flush();
    Pull(1);

    backend->StopVoice(voices[5]);
    // Handing over the stop is not enough: the voice becomes free once a pull has taken the
    // command in.
    backend->Flush();
    EXPECT_FALSE(backend->StartVoice(clip, {}, 0.0).valid()) << "the mix may still be reading that voice";
    Pull(1);
    const VoiceHandle reused = backend->StartVoice(clip, {}, 0.0);
    // Slot 5 is the only free one. The handles still differ, so a handle is more than its slot
    // number.
    EXPECT_EQ(reused.slot, 5);
    EXPECT_NE(reused, voices[5]) << "the old handle no longer names the voice";
    backend->StopVoice(voices[5]); // stale: must not stop the new one
    EXPECT_EQ(backend->activeVoiceCount(), AudioBackend::kMaxVoices);
}

} // namespace
