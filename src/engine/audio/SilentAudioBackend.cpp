/*
 * Keeps a table of voices that changes only through the calls made on it. No time passes here, so
 * a voice that reaches the end of its clip stays active until StopVoice is called. Handles pair a
 * slot with a generation, and Find turns away those whose voice has been stopped or replaced.
 */
#include "engine/audio/SilentAudioBackend.h"

namespace engine {

VoiceHandle SilentAudioBackend::StartVoice(std::shared_ptr<const AudioClip> clip, const VoiceParams& params,
                                           double startSeconds) {
    for (int i = 0; i < kMaxVoices; ++i) {
        Voice& v = _voices[static_cast<std::size_t>(i)];
        // No callback has to catch up, so a stopped slot can be taken again at once.
        if (v.active) continue;
        v.clip = std::move(clip);
        v.params = params;
        v.active = true;
        ++v.generation;
        return {i, v.generation};
    }
    return {};
}

void SilentAudioBackend::StopVoice(VoiceHandle voice) {
    if (Voice* v = Find(voice)) {
        v->active = false;
        // Gives up this voice's share of the clip; the generation stays, so the next start still
        // gets a fresh number.
        v->clip.reset();
    }
}

void SilentAudioBackend::SetVoiceParams(VoiceHandle voice, const VoiceParams& params) {
    if (Voice* v = Find(voice)) v->params = params;
}

int SilentAudioBackend::activeVoiceCount() const {
    int n = 0;
    for (const Voice& v : _voices) n += v.active ? 1 : 0;
    return n;
}

const VoiceParams* SilentAudioBackend::ParamsOf(VoiceHandle voice) const {
    const Voice* v = Find(voice);
    // The pointer leads into the voice table, so later parameter changes show through it, as does
    // a new voice in the same slot.
    return v ? &v->params : nullptr;
}

const AudioClip* SilentAudioBackend::ClipOf(VoiceHandle voice) const {
    const Voice* v = Find(voice);
    return v ? v->clip.get() : nullptr;
}

VoiceHandle SilentAudioBackend::VoiceOf(const AudioClip* clip) const {
    // When several voices play the same clip, the one in the lowest slot is returned.
    for (int i = 0; i < kMaxVoices; ++i) {
        const Voice& v = _voices[static_cast<std::size_t>(i)];
        if (v.active && v.clip.get() == clip) return {i, v.generation};
    }
    return {};
}

SilentAudioBackend::Voice* SilentAudioBackend::Find(VoiceHandle voice) {
    return const_cast<Voice*>(static_cast<const SilentAudioBackend*>(this)->Find(voice));
}

const SilentAudioBackend::Voice* SilentAudioBackend::Find(VoiceHandle voice) const {
    if (voice.slot < 0 || voice.slot >= kMaxVoices) return nullptr;
    const Voice& v = _voices[static_cast<std::size_t>(voice.slot)];
    return v.active && v.generation == voice.generation ? &v : nullptr;
}

} // namespace engine
