/*
 * Sums the active voices into one buffer, reading each clip at its own speed with linear
 * interpolation. Start, Stop and SetParams only edit a slot; Mix moves the positions on and
 * retires voices that have run out. There is no locking, so calls must not overlap.
 */
#include "engine/audio/VoiceMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
bool ValidSlot(int slot) { return slot >= 0 && slot < AudioBackend::kMaxVoices; }
} // namespace

// A rate of zero or less becomes 44100, which keeps the division in MixVoice valid.
VoiceMixer::VoiceMixer(int outputFrequency) : _outputFrequency(outputFrequency > 0 ? outputFrequency : 44100) {}

void VoiceMixer::Start(int slot, const AudioClip* clip, const VoiceParams& params, double startSeconds) {
    if (!ValidSlot(slot)) return;
    Voice& v = _voices[static_cast<std::size_t>(slot)];
    v.clip = clip;
    v.params = params;
    // Seconds become clip samples: 0.5 s into a 22050 Hz clip is position 11025. A negative start
    // counts as 0.
    v.position = clip ? std::max(0.0, startSeconds) * clip->frequency() : 0.0;
    // An empty clip never becomes active, so MixVoice can rely on a sample count above zero.
    v.active = clip != nullptr && clip->samples() > 0;
}

void VoiceMixer::Stop(int slot) {
    if (!ValidSlot(slot)) return;
    _voices[static_cast<std::size_t>(slot)].active = false;
    _voices[static_cast<std::size_t>(slot)].clip = nullptr;
}

void VoiceMixer::SetParams(int slot, const VoiceParams& params) {
    if (ValidSlot(slot)) _voices[static_cast<std::size_t>(slot)].params = params;
}

bool VoiceMixer::IsSounding(int slot) const {
    return ValidSlot(slot) && _voices[static_cast<std::size_t>(slot)].active;
}

int VoiceMixer::soundingVoiceCount() const {
    int n = 0;
    for (const Voice& v : _voices) n += v.active ? 1 : 0;
    return n;
}

void VoiceMixer::Mix(float* out, int frames) {
    std::fill(out, out + frames, 0.0f);
    // A voice that is paused or has a pitch of zero or less is skipped with its position
    // untouched, so it resumes where it stood.
    for (Voice& v : _voices)
        if (v.active && !v.params.paused && v.params.pitch > 0.0f) MixVoice(v, out, frames);
    // Clamping waits for the full sum: 0.8 + 0.8 is scaled by the master volume first and cut to 1
    // only if still above it.
    for (int i = 0; i < frames; ++i) out[i] = std::clamp(out[i] * _masterVolume, -1.0f, 1.0f);
}

void VoiceMixer::MixVoice(Voice& v, float* out, int frames) {
    const float* data = v.clip->data().empty() ? nullptr : v.clip->data().data();
    const int count = v.clip->samples();
    // Clip samples per output sample: a 22050 Hz clip at 44100 Hz output and pitch 1 moves 0.5 per
    // step, and at pitch 2 it moves 1.
    const double step = static_cast<double>(v.clip->frequency()) / _outputFrequency * v.params.pitch;
    const float gain = v.params.gain;
    double pos = v.position;
    for (int i = 0; i < frames; ++i) {
        // Tested before each read, so the index stays below count. A loop keeps the fraction:
        // position 100.5 in 100 samples becomes 0.5.
        if (pos >= count) {
            if (!v.params.loop) {
                v.active = false;
                break;
            }
            pos = std::fmod(pos, static_cast<double>(count));
        }
        const int index = static_cast<int>(pos);
        const float frac = static_cast<float>(pos - index);
        // The last sample blends towards the first in a loop, and towards itself otherwise, so
        // nothing is read past the end.
        const int nextIndex = index + 1 < count ? index + 1 : (v.params.loop ? 0 : index);
        // A clip that only has a length (made for a run nobody hears) plays as silence.
        if (data) out[i] += (data[index] + (data[nextIndex] - data[index]) * frac) * gain;
        pos += step;
    }
    v.position = pos;
}

} // namespace engine
