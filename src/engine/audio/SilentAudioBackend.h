#pragma once
#include <array>

#include "engine/audio/AudioBackend.h"

namespace engine {

// The backend of headless runs and of machines without a sound device: it keeps the same voices as
// the device backend (so starvation behaves alike) and makes no sound.
class SilentAudioBackend final : public AudioBackend {
public:
    const char* name() const override { return "silent"; }
    bool hasDevice() const override { return false; }

    VoiceHandle StartVoice(std::shared_ptr<const AudioClip> clip, const VoiceParams& params,
                           double startSeconds) override;
    void StopVoice(VoiceHandle voice) override;
    void SetVoiceParams(VoiceHandle voice, const VoiceParams& params) override;
    void SetMasterVolume(float volume) override { _masterVolume = volume; }
    int activeVoiceCount() const override;

    float masterVolume() const { return _masterVolume; }
    // What a live voice was last told; null for a handle that is not live.
    const VoiceParams* ParamsOf(VoiceHandle voice) const;
    const AudioClip* ClipOf(VoiceHandle voice) const;
    // The live voice playing `clip`, or an invalid handle.
    VoiceHandle VoiceOf(const AudioClip* clip) const;

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        VoiceParams params;
        std::uint32_t generation = 0;
        bool active = false;
    };
    Voice* Find(VoiceHandle voice);
    const Voice* Find(VoiceHandle voice) const;

    std::array<Voice, kMaxVoices> _voices{};
    float _masterVolume = 1.0f;
};

} // namespace engine
