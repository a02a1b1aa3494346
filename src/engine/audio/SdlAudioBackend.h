#pragma once
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/VoiceMixer.h"

namespace engine {

// Sound through an SDL2 audio device (mono float at 44100 Hz; SDL converts for the device).
//
// Threads: the game thread queues voice commands during the frame and hands them over in Flush()
// under a mutex held only to append; the device callback takes the whole batch under the same mutex
// by swapping two preallocated lists, then mixes without holding it. Clips are kept alive on the game
// side: a voice slot is reused only after the callback has applied that slot's stop, so the callback
// never touches a freed clip and never frees one itself.
class SdlAudioBackend final : public AudioBackend {
public:
    struct OpenOptions {
        // False opens the device but keeps it paused: no callback runs and the owner pulls the mix
        // with Render(). Lets the whole command path be driven without a device thread.
        bool runDevice = true;
    };

    // Opens the default output device; null with `error` filled when SDL has no usable one.
    static std::unique_ptr<SdlAudioBackend> Open(std::string* error, OpenOptions options);
    static std::unique_ptr<SdlAudioBackend> Open(std::string* error = nullptr) { return Open(error, OpenOptions{}); }
    // The device backend, or the silent one with a single log line saying why there is no sound.
    static std::unique_ptr<AudioBackend> OpenOrSilent();

    ~SdlAudioBackend() override;

    const char* name() const override { return "sdl"; }
    bool hasDevice() const override { return true; }
    VoiceHandle StartVoice(std::shared_ptr<const AudioClip> clip, const VoiceParams& params,
                           double startSeconds) override;
    void StopVoice(VoiceHandle voice) override;
    void SetVoiceParams(VoiceHandle voice, const VoiceParams& params) override;
    void SetMasterVolume(float volume) override;
    void Flush() override;
    int activeVoiceCount() const override;

    // The device callback's work: applies handed-over commands, then mixes `frames` samples.
    void Render(float* out, int frames);
    int outputFrequency() const { return _mixer.outputFrequency(); }

private:
    struct Command {
        enum class Kind { Start, Stop, Params, Master } kind = Kind::Stop;
        int slot = -1;
        const AudioClip* clip = nullptr;
        VoiceParams params;
        double startSeconds = 0.0;
        float masterVolume = 1.0f;
        std::uint64_t sequence = 0;
    };
    struct Slot {
        std::shared_ptr<const AudioClip> clip; // kept until the slot is reused
        std::uint32_t generation = 0;
        std::uint64_t stopSequence = 0;        // the callback must have applied this before reuse
        bool inUse = false;
    };
    static constexpr std::size_t kMaxPendingCommands = 4096;

    SdlAudioBackend() = default;
    static void Callback(void* self, unsigned char* stream, int bytes);
    std::uint64_t Queue(Command command);
    Slot* Find(VoiceHandle voice);

    unsigned int _device = 0;
    // Game thread only.
    std::array<Slot, kMaxVoices> _slots{};
    std::vector<Command> _outgoing;
    std::uint64_t _nextSequence = 0;
    bool _warnedOverflow = false;
    // Shared under _handoverMutex.
    std::mutex _handoverMutex;
    std::vector<Command> _handedOver;
    // Audio thread only (or the Render caller).
    std::vector<Command> _applying;
    VoiceMixer _mixer{AudioClip::kDefaultFrequency};
    std::atomic<std::uint64_t> _appliedSequence{0};
};

} // namespace engine
