// Playback timing of audio sources: the game-thread clock that both backends share.
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "AudioInputTestSupport.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/time/Time.h"

using namespace engine;
using audioinputtest::kFrame;
using audioinputtest::StepFrames;

namespace {

// Checks when audio sources start, stop and free their voices, by stepping frames of 1/60 second
// against a backend that makes no sound but can be asked about its voices. Clips are built here at
// 44100 samples a second, rounded to the nearest sample, so their lengths convert directly into
// frame counts: half a second is 30 frames. Many tests step to one frame before the expected end,
// check that the source still plays, and then step once more.
std::shared_ptr<const AudioClip> ClipOfSeconds(float seconds, const char* name = "test") {
    return AudioClip::Create(name, std::vector<float>(static_cast<std::size_t>(seconds * 44100.0f + 0.5f), 0.25f));
}

class AudioTiming : public audioinputtest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        auto backend = std::make_unique<SilentAudioBackend>();
        // The bare pointer is taken before the backend moves into the system, which owns it from
        // then on; it is valid only as long as system lives.
        silent = backend.get();
        system = std::make_unique<AudioSystem>(std::move(backend));
        Runtime::AddSystem(system.get());
        AudioListener::SetVolume(1.0f);
    }
    void TearDown() override {
        // The runtime was given only a raw pointer to the system, so it is reset while the system
        // still exists.
        SceneTest::TearDown();
        system.reset();
        AudioListener::SetVolume(1.0f);
    }
    // Play-on-awake can be set after the component is added, because the source does not start
    // before the next frame is stepped.
    AudioSource* MakeSource(std::shared_ptr<const AudioClip> clip, bool playOnAwake = false, bool loop = false) {
        auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
        source->SetClip(std::move(clip));
        source->SetPlayOnAwake(playOnAwake);
        source->SetLoop(loop);
        return source;
    }

    SilentAudioBackend* silent = nullptr;
    std::unique_ptr<AudioSystem> system;
};

// The 30th frame reaches the clip's 0.5 seconds, and in that same frame the source stops, its time
// returns to 0 and its voice is freed.
TEST_F(AudioTiming, ClipStopsInTheFrameItsLengthIsReached) {
    AudioSource* source = MakeSource(ClipOfSeconds(0.5f));
    source->Play();
    StepFrames(29);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 29 * kFrame, 1e-5);
    EXPECT_EQ(silent->activeVoiceCount(), 1);
    StepFrames(1);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
    EXPECT_EQ(silent->activeVoiceCount(), 0);
}

// Play is called during frame 3, and that frame doesn't count towards the time. The 0.25 second
// clip lasts 15 frames, so it still plays 14 frames later and ends on the next.
TEST_F(AudioTiming, PlayFromUpdateStartsCountingNextFrame) {
    struct Starter : Component {
        AudioSource* source = nullptr;
        int playAtFrame = 3;
        void Update() override {
            if (Time::frameCount == playAtFrame) source->Play();
        }
    };
    AudioSource* source = MakeSource(ClipOfSeconds(0.25f));
    GameObject::Create("Starter")->AddComponent<Starter>()->source = source;
    StepFrames(3);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
    StepFrames(14);
    EXPECT_TRUE(source->isPlaying());
    StepFrames(1);
    EXPECT_FALSE(source->isPlaying()) << "15 frames of 1/60 s after the frame it started in";
}

TEST_F(AudioTiming, LoopKeepsPlayingAndWrapsItsTime) {
    AudioSource* source = MakeSource(ClipOfSeconds(0.5f), false, true);
    source->Play();
    StepFrames(75); // 1.25 s
    EXPECT_TRUE(source->isPlaying());
    // 1.25 seconds is two and a half rounds of the 0.5 second clip, which leaves the time at 0.25.
    EXPECT_NEAR(source->time(), 0.25f, 1e-4);
    EXPECT_EQ(silent->activeVoiceCount(), 1);
}

TEST_F(AudioTiming, StopEndsPlaybackAndReleasesTheVoice) {
    AudioSource* source = MakeSource(ClipOfSeconds(2.0f), false, true);
    source->Play();
    StepFrames(10);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    // isPlaying turns false at once, but the voice count is read only after another frame has been
    // stepped.
    StepFrames(1);
    EXPECT_EQ(silent->activeVoiceCount(), 0);
    EXPECT_EQ(source->time(), 0.0f);
}

TEST_F(AudioTiming, PlayOnAwakeStartsAtStartAndAgainWhenReenabled) {
    AudioSource* source = MakeSource(ClipOfSeconds(1.0f), true);
    EXPECT_FALSE(source->isPlaying()) << "not before the component starts";
    StepFrames(1);
    EXPECT_TRUE(source->isPlaying());

    // No frame is stepped between these calls, so both the stop and the new start must happen
    // within SetActive itself.
    source->gameObject().SetActive(false);
    EXPECT_FALSE(source->isPlaying()) << "deactivating the object stops the sound";
    source->gameObject().SetActive(true);
    EXPECT_TRUE(source->isPlaying());

    AudioSource* quiet = MakeSource(ClipOfSeconds(1.0f), false);
    StepFrames(1);
    EXPECT_FALSE(quiet->isPlaying());
}

// Without the restart the clip would have ended 10 frames after the second Play; 29 more frames of
// playing show that it began again from 0.
TEST_F(AudioTiming, PlayRestartsAPlayingSourceFromTheBeginning) {
    AudioSource* source = MakeSource(ClipOfSeconds(0.5f));
    source->Play();
    StepFrames(20);
    source->Play();
    StepFrames(29);
    EXPECT_TRUE(source->isPlaying());
    StepFrames(1);
    EXPECT_FALSE(source->isPlaying());
}

// The 100 paused frames must not count: 10 before the pause and 20 after it make up the clip's 30.
TEST_F(AudioTiming, PausedSourceHoldsItsPlaceAndResumes) {
    AudioSource* source = MakeSource(ClipOfSeconds(0.5f));
    source->Play();
    StepFrames(10);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    StepFrames(100);
    EXPECT_NEAR(source->time(), 10 * kFrame, 1e-5);
    source->UnPause();
    StepFrames(19);
    EXPECT_TRUE(source->isPlaying());
    StepFrames(1);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTiming, SoundKeepsTimeWhileTheGameIsFrozen) {
    AudioSource* source = MakeSource(ClipOfSeconds(0.5f));
    source->Play();
    Time::timeScale = 0.0f;
    StepFrames(30);
    // The time scale is static and shared with other tests, so it is set back before this one
    // ends.
    Time::timeScale = 1.0f;
    EXPECT_FALSE(source->isPlaying());
}

// At pitch 2 the 0.5 second clip is used up in 0.25 seconds, which is 15 frames.
TEST_F(AudioTiming, PitchScalesThePlaybackRate) {
    AudioSource* fast = MakeSource(ClipOfSeconds(0.5f));
    fast->SetPitch(2.0f);
    fast->Play();
    StepFrames(14);
    EXPECT_TRUE(fast->isPlaying());
    StepFrames(1);
    EXPECT_FALSE(fast->isPlaying());
}

TEST_F(AudioTiming, PlayWithoutClipOrOnADisabledSourceDoesNothing) {
    audioinputtest::LogCapture log;
    AudioSource* empty = MakeSource(nullptr);
    empty->Play();
    EXPECT_FALSE(empty->isPlaying());

    AudioSource* disabled = MakeSource(ClipOfSeconds(1.0f));
    disabled->SetEnabled(false);
    disabled->Play();
    EXPECT_FALSE(disabled->isPlaying());
    // A single warning for both attempts means that playing without a clip is silent and only the
    // disabled source logs.
    ASSERT_EQ(log.warnings.size(), 1u);
    EXPECT_NE(log.warnings[0].find("Can not play a disabled audio source"), std::string::npos);
}

TEST_F(AudioTiming, DestroyingAPlayingSourceFreesItsVoice) {
    AudioSource* source = MakeSource(ClipOfSeconds(5.0f), false, true);
    source->Play();
    StepFrames(1);
    ASSERT_EQ(silent->activeVoiceCount(), 1);
    Destroy(&source->gameObject());
    StepFrames(2);
    EXPECT_EQ(silent->activeVoiceCount(), 0);
}

TEST_F(AudioTiming, VolumeMuteAndPitchReachTheVoice) {
    AudioSource* source = MakeSource(ClipOfSeconds(2.0f));
    source->SetVolume(0.4f);
    source->Play();
    StepFrames(1);
    // The voice is looked up by its clip, and the same handle is used again below to show that
    // mute and pitch act on the running voice.
    const VoiceHandle voice = silent->VoiceOf(source->clip().get());
    ASSERT_NE(silent->ParamsOf(voice), nullptr);
    EXPECT_FLOAT_EQ(silent->ParamsOf(voice)->gain, 0.4f);

    source->SetMute(true);
    source->SetPitch(1.5f);
    StepFrames(1);
    EXPECT_FLOAT_EQ(silent->ParamsOf(voice)->gain, 0.0f);
    EXPECT_FLOAT_EQ(silent->ParamsOf(voice)->pitch, 1.5f);
    EXPECT_TRUE(source->isPlaying()) << "a muted source still plays on";

    AudioListener::SetVolume(0.3f);
    StepFrames(1);
    EXPECT_FLOAT_EQ(silent->masterVolume(), 0.3f);
}

// Every source gets a clip of its own, so looking a voice up by clip tells the late source from
// the others. The late one counts as playing without a voice and takes over the first source's
// voice in the frame after that one stops.
TEST_F(AudioTiming, SourcesBeyondTheVoiceLimitKeepTheirTimingAndGetAVoiceWhenOneFrees) {
    std::vector<AudioSource*> sources;
    for (int i = 0; i < AudioBackend::kMaxVoices; ++i) {
        sources.push_back(MakeSource(ClipOfSeconds(1.0f)));
        sources.back()->Play();
    }
    AudioSource* late = MakeSource(ClipOfSeconds(0.5f), false, true);
    late->Play();
    StepFrames(1);
    EXPECT_EQ(silent->activeVoiceCount(), AudioBackend::kMaxVoices);
    EXPECT_TRUE(late->isPlaying());
    EXPECT_FALSE(silent->VoiceOf(late->clip().get()).valid());

    sources[0]->Stop();
    StepFrames(1);
    EXPECT_EQ(silent->activeVoiceCount(), AudioBackend::kMaxVoices) << "the freed voice goes to the waiting source";
    EXPECT_TRUE(silent->VoiceOf(late->clip().get()).valid());
}

TEST_F(AudioTiming, ChangingTheClipStopsPlayback) {
    AudioSource* source = MakeSource(ClipOfSeconds(1.0f));
    source->Play();
    source->SetClip(ClipOfSeconds(1.0f, "other"));
    EXPECT_FALSE(source->isPlaying());
}

// Seeking to 0.75 in a one second clip leaves 0.25 seconds, or 15 frames.
TEST_F(AudioTiming, SeekingMovesTheEnd) {
    AudioSource* source = MakeSource(ClipOfSeconds(1.0f));
    source->Play();
    source->SetTime(0.75f);
    StepFrames(14);
    EXPECT_TRUE(source->isPlaying());
    StepFrames(1);
    EXPECT_FALSE(source->isPlaying());
}

// Samples outside -1 to 1 are clamped and a NaN becomes 0, while a frequency of 0 throws.
// Sixteen-bit input is scaled so that 32767 gives exactly 1.0, and the length follows the given
// frequency: 3 samples at 22050.
TEST(AudioClip, ClampsSamplesAndRejectsBadFrequency) {
    auto clip = AudioClip::Create("c", {2.0f, -3.0f, 0.5f, std::numeric_limits<float>::quiet_NaN()});
    EXPECT_EQ(clip->data(), (std::vector<float>{1.0f, -1.0f, 0.5f, 0.0f}));
    EXPECT_THROW(AudioClip("bad", {0.0f}, 0), std::invalid_argument);
    auto pcm = AudioClip::FromInt16("p", {32767, -32767, 0}, 22050);
    EXPECT_EQ(pcm->data(), (std::vector<float>{1.0f, -1.0f, 0.0f}));
    EXPECT_DOUBLE_EQ(pcm->lengthSeconds(), 3.0 / 22050.0);
}

} // namespace
