/*
 * Keeps each source's playback state without calling the backend. Play, Stop, Pause and SetTime
 * change only flags, position and a serial, which the audio system acts on later. It finds live
 * sources through Registry and leftover voices through Orphans.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace engine {

std::vector<AudioSource*>& AudioSource::Registry() {
    static std::vector<AudioSource*> sources;
    return sources;
}

std::vector<AudioSource::OrphanVoice>& AudioSource::Orphans() {
    static std::vector<OrphanVoice> orphans;
    return orphans;
}

AudioSource::AudioSource() { Registry().push_back(this); }

AudioSource::~AudioSource() {
    auto& sources = Registry();
    sources.erase(std::remove(sources.begin(), sources.end(), this), sources.end());
    // The voice can outlive its source, so its handle and owner are queued for the audio system to
    // stop.
    if (_voice.valid()) Orphans().push_back({_voiceOwner, _voice});
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    if (clip == _clip) return;
    if (_playing) Stop();
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float value) { _volume = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f; }

void AudioSource::SetPitch(float value) { _pitch = std::isfinite(value) ? std::clamp(value, 0.0f, 3.0f) : 1.0f; }

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("Can not play a disabled audio source (" + name() + ")");
        return;
    }
    if (!_clip) return;
    // Resuming keeps the position and serial, so playback continues where it paused; a source
    // already sounding falls through and restarts from 0.
    if (_playing && _paused) {
        _paused = false;
        return;
    }
    _playing = true;
    _paused = false;
    _position = 0.0;
    _playFrame = Time::frameCount;
    ++_playSerial;
}

void AudioSource::Stop() {
    _playing = false;
    _paused = false;
    _position = 0.0;
}

void AudioSource::Pause() {
    if (_playing) _paused = true;
}

void AudioSource::UnPause() { _paused = false; }

void AudioSource::SetTime(float seconds) {
    const double length = _clip ? _clip->lengthSeconds() : 0.0;
    // Without a clip the length is 0, so the position becomes 0; on a 2 s clip, 5 becomes 2.
    _position = std::isfinite(seconds) ? std::clamp(static_cast<double>(seconds), 0.0, length) : 0.0;
    if (_playing) {
        _playFrame = Time::frameCount;
        ++_playSerial;
    }
}

void AudioSource::Start() {
    if (_playOnAwake && !_playing) Play();
}

void AudioSource::OnEnable() {
    // Before the component has started, playing is left to Start; this handles later re-enables.
    if (started() && _playOnAwake && !_playing) Play();
}

void AudioSource::OnDisable() { Stop(); }

} // namespace engine
