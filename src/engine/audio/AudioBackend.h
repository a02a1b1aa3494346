#pragma once
#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

// How one voice sounds right now. `gain` already folds in the source's volume and mute switch.
struct VoiceParams {
    float gain = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool paused = false;
    bool operator==(const VoiceParams&) const = default;
};

// A playing voice of a backend. A handle whose voice has been stopped and reused no longer matches.
struct VoiceHandle {
    int slot = -1;
    std::uint32_t generation = 0;
    bool valid() const { return slot >= 0; }
    bool operator==(const VoiceHandle&) const = default;
};

// Where the audio system sends its voices. The backend only makes sound; it never decides when a
// sound ends: the audio system keeps every source's playback position on the game thread's clock and
// stops voices itself, so timing is the same whatever backend is in use.
class AudioBackend {
public:
    static constexpr int kMaxVoices = 32;

    virtual ~AudioBackend() = default;

    virtual const char* name() const = 0;
    // True when sound really reaches a device.
    virtual bool hasDevice() const = 0;

    // Starts `clip` at `startSeconds` into it. An invalid handle means every voice is busy; the
    // source then plays on silently.
    virtual VoiceHandle StartVoice(std::shared_ptr<const AudioClip> clip, const VoiceParams& params,
                                   double startSeconds) = 0;
    virtual void StopVoice(VoiceHandle voice) = 0;
    virtual void SetVoiceParams(VoiceHandle voice, const VoiceParams& params) = 0;
    virtual void SetMasterVolume(float volume) = 0;
    // Called once at the end of every frame, after the frame's voice changes.
    virtual void Flush() {}
    virtual int activeVoiceCount() const = 0;
};

} // namespace engine
