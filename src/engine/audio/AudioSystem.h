#pragma once
#include <cstdint>
#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Runtime.h"

namespace engine {

// The frame-loop service behind every AudioSource. At the end of each frame it advances the
// playback position of every playing source by the frame's unscaled time (sound does not stop when
// the game's time scale does), stops clips that reached their end, and brings the backend's voices
// in line: start, stop, volume, pitch, pause, the listener's master volume. The backend only makes
// the sound, so playback timing is identical with the device backend and the silent one.
class AudioSystem final : public EngineSystem {
public:
    explicit AudioSystem(std::unique_ptr<AudioBackend> backend);
    ~AudioSystem() override; // stops its voices and leaves the frame loop

    // The SDL device, or silence (with one log line) when no device can be opened.
    static std::unique_ptr<AudioSystem> CreateForDevice();
    static std::unique_ptr<AudioSystem> CreateSilent();

    void EndFrame() override;

    AudioBackend& backend() { return *_backend; }
    const AudioBackend& backend() const { return *_backend; }

private:
    std::unique_ptr<AudioBackend> _backend;
    std::uint32_t _id;
    float _masterVolume = -1.0f;
};

} // namespace engine
