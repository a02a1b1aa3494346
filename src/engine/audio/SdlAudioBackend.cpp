/*
 * Carries voice commands from the game thread to the SDL callback and tracks how far the callback
 * has got. Each call that changes a voice queues a numbered command in _outgoing, Flush appends
 * the batch to _handedOver, and Render swaps that list out, applies it to the mixer and publishes
 * the last number applied. StartVoice compares this number with the one a slot's stop was given to
 * decide whether the slot can be taken. Nothing reaches the mixer until Flush has been called.
 */
#include "engine/audio/SdlAudioBackend.h"

#include <SDL.h>

#include "engine/audio/AlsaMessages.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Log.h"

namespace engine {

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::string* error, OpenOptions options) {
    SilenceAlsaMessages(); // a failure comes back through SDL_GetError, for one line of our own
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    // The constructor is private, so make_unique cannot reach it. From here on the destructor
    // pairs the successful SDL_InitSubSystem, whichever way this function returns.
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend());
    backend->_outgoing.reserve(256);
    // Flush holds the handed-over list to this size and Render only swaps it with its twin, so
    // neither list has to allocate while the lock is held.
    backend->_handedOver.reserve(kMaxPendingCommands);
    backend->_applying.reserve(kMaxPendingCommands);

    SDL_AudioSpec wanted{};
    wanted.freq = AudioClip::kDefaultFrequency;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = 1024;
    wanted.callback = &SdlAudioBackend::Callback;
    wanted.userdata = backend.get();
    SDL_AudioSpec obtained{};
    // No format changes allowed: SDL converts our mono float stream to whatever the device wants.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device == 0) {
        if (error) *error = SDL_GetError();
        return nullptr; // the backend's destructor gives the subsystem back
    }
    backend->_device = device;
    // SDL opens a device paused, so the callback first runs after this call, when the lists are
    // reserved and _device is set.
    if (options.runDevice) SDL_PauseAudioDevice(device, 0);
    return backend;
}

std::unique_ptr<AudioBackend> SdlAudioBackend::OpenOrSilent() {
    std::string error;
    if (auto backend = Open(&error)) return backend;
    Debug::Log("Audio: no sound device could be opened (" + (error.empty() ? std::string("unknown reason") : error) +
               "); playing silently");
    return std::make_unique<SilentAudioBackend>();
}

SdlAudioBackend::~SdlAudioBackend() {
    // _device is still 0 when opening failed, in which case only the subsystem is given back.
    if (_device != 0) SDL_CloseAudioDevice(_device); // waits for a running callback to return
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::Callback(void* self, unsigned char* stream, int bytes) {
    // The stream is mono, so one float is one frame: 4096 bytes make 1024 frames.
    static_cast<SdlAudioBackend*>(self)->Render(reinterpret_cast<float*>(stream),
                                                bytes / static_cast<int>(sizeof(float)));
}

void SdlAudioBackend::Render(float* out, int frames) {
    {
        std::lock_guard<std::mutex> lock(_handoverMutex);
        // _applying was cleared at the end of the previous call, so the swap leaves Flush an empty
        // list that still has its capacity.
        _applying.swap(_handedOver);
    }
    std::uint64_t applied = _appliedSequence.load(std::memory_order_relaxed);
    for (const Command& c : _applying) {
        switch (c.kind) {
        case Command::Kind::Start: _mixer.Start(c.slot, c.clip, c.params, c.startSeconds); break;
        case Command::Kind::Stop: _mixer.Stop(c.slot); break;
        case Command::Kind::Params: _mixer.SetParams(c.slot, c.params); break;
        case Command::Kind::Master: _mixer.SetMasterVolume(c.masterVolume); break;
        }
        // Commands arrive in queue order, so the last number seen is also the highest.
        applied = c.sequence;
    }
    _applying.clear();
    // Published once the mixer has let go of the clips of the stops in this batch. The release
    // store pairs with the acquire load in StartVoice.
    _appliedSequence.store(applied, std::memory_order_release);
    _mixer.Mix(out, frames);
}

std::uint64_t SdlAudioBackend::Queue(Command command) {
    // Numbers start at 1, so a slot that was never stopped, with stopSequence 0, passes the reuse
    // test at once.
    command.sequence = ++_nextSequence;
    _outgoing.push_back(command);
    return command.sequence;
}

void SdlAudioBackend::Flush() {
    if (_outgoing.empty()) return;
    {
        std::lock_guard<std::mutex> lock(_handoverMutex);
        // A batch goes over whole or not at all: with 4000 commands waiting, 100 more would make
        // 4100, above 4096, and those 100 are dropped.
        if (_handedOver.size() + _outgoing.size() <= kMaxPendingCommands) {
            _handedOver.insert(_handedOver.end(), _outgoing.begin(), _outgoing.end());
            _outgoing.clear();
            return;
        }
    }
    // The device has stopped pulling sound: drop this frame's commands rather than grow without bound.
    if (!_warnedOverflow) {
        _warnedOverflow = true;
        Debug::LogWarning("Audio: the sound device is not taking commands; some sounds are dropped");
    }
    _outgoing.clear();
}

// Takes the lowest usable slot and returns a default handle when there is no clip or no slot can
// be taken.
VoiceHandle SdlAudioBackend::StartVoice(std::shared_ptr<const AudioClip> clip, const VoiceParams& params,
                                        double startSeconds) {
    if (!clip) return {};
    const std::uint64_t applied = _appliedSequence.load(std::memory_order_acquire);
    for (int i = 0; i < kMaxVoices; ++i) {
        Slot& s = _slots[static_cast<std::size_t>(i)];
        // If a slot's stop was command 12 and the callback has applied 11, the mixer may still be
        // reading that slot's clip, so the slot is passed over until 12 is reached.
        if (s.inUse || s.stopSequence > applied) continue;
        // Replacing the pointer lets go of the slot's previous clip here, on the game thread.
        s.clip = std::move(clip);
        s.inUse = true;
        // The new generation makes handles from the slot's earlier voices fail in Find.
        ++s.generation;
        Command c;
        c.kind = Command::Kind::Start;
        c.slot = i;
        c.clip = s.clip.get();
        c.params = params;
        c.startSeconds = startSeconds;
        Queue(c);
        return {i, s.generation};
    }
    return {};
}

void SdlAudioBackend::StopVoice(VoiceHandle voice) {
    Slot* s = Find(voice);
    if (!s) return;
    Command c;
    c.kind = Command::Kind::Stop;
    c.slot = voice.slot;
    // The slot counts as inactive at once, but its clip is left in place because the callback has
    // yet to see the stop. A second stop with the same handle finds nothing and queues nothing.
    s->inUse = false;
    s->stopSequence = Queue(c);
}

void SdlAudioBackend::SetVoiceParams(VoiceHandle voice, const VoiceParams& params) {
    if (!Find(voice)) return;
    Command c;
    c.kind = Command::Kind::Params;
    c.slot = voice.slot;
    c.params = params;
    Queue(c);
}

void SdlAudioBackend::SetMasterVolume(float volume) {
    Command c;
    c.kind = Command::Kind::Master;
    c.masterVolume = volume;
    Queue(c);
}

int SdlAudioBackend::activeVoiceCount() const {
    int n = 0;
    for (const Slot& s : _slots) n += s.inUse ? 1 : 0;
    return n;
}

// A handle matches only the voice it was issued for: slot 3 with generation 1 gives null once slot
// 3 is stopped or runs as generation 2.
SdlAudioBackend::Slot* SdlAudioBackend::Find(VoiceHandle voice) {
    if (voice.slot < 0 || voice.slot >= kMaxVoices) return nullptr;
    Slot& s = _slots[static_cast<std::size_t>(voice.slot)];
    return s.inUse && s.generation == voice.generation ? &s : nullptr;
}

} // namespace engine
