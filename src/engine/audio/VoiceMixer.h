#pragma once
#include <array>

#include "engine/audio/AudioBackend.h"

namespace engine {

// Mixes up to AudioBackend::kMaxVoices mono voices into a mono float buffer at the output rate. It
// holds plain clip pointers and never allocates, so it can run inside a device callback; whoever
// drives it keeps the clips alive while their voices may sound.
class VoiceMixer {
public:
    explicit VoiceMixer(int outputFrequency = AudioClip::kDefaultFrequency);

    void Start(int slot, const AudioClip* clip, const VoiceParams& params, double startSeconds);
    void Stop(int slot);
    void SetParams(int slot, const VoiceParams& params);
    void SetMasterVolume(float volume) { _masterVolume = volume; }

    // Overwrites `out` with the next `frames` samples of the mix, clamped to [-1, 1]. A voice that
    // is not looping falls silent at the end of its clip.
    void Mix(float* out, int frames);

    int outputFrequency() const { return _outputFrequency; }
    bool IsSounding(int slot) const;
    int soundingVoiceCount() const;

private:
    struct Voice {
        const AudioClip* clip = nullptr;
        double position = 0.0; // in clip samples
        VoiceParams params;
        bool active = false;
    };
    void MixVoice(Voice& voice, float* out, int frames);

    std::array<Voice, AudioBackend::kMaxVoices> _voices{};
    int _outputFrequency;
    float _masterVolume = 1.0f;
};

} // namespace engine
