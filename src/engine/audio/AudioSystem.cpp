/*
 * Brings the backend's voices in line with what the registered sources ask for, once per EndFrame.
 * Sources and orphaned voices sit in static lists that every system walks, so each system acts on
 * a voice only where the recorded owner matches its own id. Within a frame the order is orphan
 * stops, master volume, then each source's clock and voice, and a Flush that hands the batch to
 * the backend. Position is kept on the source and not read back from the backend, which is why a
 * voice can be started late or restarted at the right place.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
// Ids count up from 1, so the first system gets 1 and an owner value of 0 matches none.
std::uint32_t NextSystemId() {
    static std::uint32_t next = 0;
    return ++next;
}
// Float frame times summed in double land a hair below round lengths (30 × 1/60 s, say).
constexpr double kEndTolerance = 1e-7;
} // namespace

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend)
    : _backend(backend ? std::move(backend) : std::make_unique<SilentAudioBackend>()), _id(NextSystemId()) {}

AudioSystem::~AudioSystem() {
    Runtime::RemoveSystem(this);
    auto& orphans = AudioSource::Orphans();
    for (const auto& orphan : orphans)
        if (orphan.owner == _id) _backend->StopVoice(orphan.voice);
    // Only this system's entries go; those of another system stay listed until that system stops
    // them on its own backend.
    orphans.erase(std::remove_if(orphans.begin(), orphans.end(), [&](const auto& o) { return o.owner == _id; }),
                  orphans.end());
    for (AudioSource* s : AudioSource::Registry())
        if (s->_voiceOwner == _id && s->_voice.valid()) {
            _backend->StopVoice(s->_voice);
            s->_voice = {};
        }
    _backend->Flush();
}

std::unique_ptr<AudioSystem> AudioSystem::CreateForDevice() {
    return std::make_unique<AudioSystem>(SdlAudioBackend::OpenOrSilent());
}

std::unique_ptr<AudioSystem> AudioSystem::CreateSilent() {
    return std::make_unique<AudioSystem>(std::make_unique<SilentAudioBackend>());
}

void AudioSystem::EndFrame() {
    auto& orphans = AudioSource::Orphans();
    for (const auto& orphan : orphans)
        if (orphan.owner == _id) _backend->StopVoice(orphan.voice);
    orphans.erase(std::remove_if(orphans.begin(), orphans.end(), [&](const auto& o) { return o.owner == _id; }),
                  orphans.end());

    // _masterVolume starts at -1, so an ordinary listener volume differs on the first frame and
    // gets sent even if it is 1.
    if (AudioListener::volume() != _masterVolume) {
        _masterVolume = AudioListener::volume();
        _backend->SetMasterVolume(_masterVolume);
    }

    const double frameSeconds = Time::unscaledDeltaTime;
    for (AudioSource* s : AudioSource::Registry()) {
        const bool ownsVoice = s->_voice.valid() && s->_voiceOwner == _id;
        auto releaseVoice = [&] {
            if (!ownsVoice) return;
            _backend->StopVoice(s->_voice);
            s->_voice = {};
        };
        if (!s->_playing || !s->_clip) {
            s->_playing = false;
            releaseVoice();
            continue;
        }

        // A source started during this frame does not advance yet, so its first voice begins at
        // the position it was given.
        if (!s->_paused && s->_playFrame != Time::frameCount) s->_position += frameSeconds * s->_pitch;
        const double length = s->_clip->lengthSeconds();
        // With a length of 0.5 s and a position of 0.49999995 s, adding the tolerance passes 0.5
        // and the clip ends now instead of one frame late.
        if (!s->_loop && s->_position + kEndTolerance >= length) {
            s->_playing = false;
            s->_position = 0.0;
            releaseVoice();
            continue;
        }
        // The overshoot is kept: position 2.3 s in a 2 s loop becomes 0.3 s. The length check
        // keeps fmod from dividing by zero, which would give NaN.
        if (s->_loop && length > 0.0 && s->_position >= length) s->_position = std::fmod(s->_position, length);

        // Mute is only a gain of 0, so a muted source keeps its voice and its position moves on.
        const VoiceParams params{s->_mute ? 0.0f : s->_volume, s->_pitch, s->_loop, s->_paused};
        // A changed serial means playback was started anew, so the old voice is replaced; a mere
        // parameter change keeps the voice and its place in the clip.
        if (!ownsVoice || s->_voiceSerial != s->_playSerial) {
            if (ownsVoice) _backend->StopVoice(s->_voice);
            // A refused voice (all busy) is asked for again next frame, at the position reached then.
            s->_voice = _backend->StartVoice(s->_clip, params, s->_position);
            s->_voiceOwner = _id;
            s->_voiceSerial = s->_playSerial;
            s->_voiceParams = params;
        } else if (params != s->_voiceParams) {
            _backend->SetVoiceParams(s->_voice, params);
            s->_voiceParams = params;
        }
    }
    _backend->Flush();
}

} // namespace engine
