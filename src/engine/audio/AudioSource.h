#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

// Plays one clip at a time. The playback position lives here and is advanced by the AudioSystem at
// the end of every frame by the frame's unscaled time (times pitch), the same with or without a
// sound device: a source started in a frame begins to advance in the next one, and a clip that is
// not looping stops (isPlaying turns false) in the frame its position reaches its length. Without an
// AudioSystem nothing advances.
//
// Like any source of a component engine: Play restarts (or resumes a paused source), disabling the
// source or its object stops it, and playOnAwake starts it when the component starts and again each
// time it is re-enabled.
class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    const std::shared_ptr<const AudioClip>& clip() const { return _clip; }
    // Changing the clip of a playing source stops it.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    float volume() const { return _volume; }
    void SetVolume(float value); // clamped to [0, 1]
    bool loop() const { return _loop; }
    void SetLoop(bool value) { _loop = value; }
    bool playOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool value) { _playOnAwake = value; }
    bool mute() const { return _mute; }
    void SetMute(bool value) { _mute = value; }
    float pitch() const { return _pitch; }
    void SetPitch(float value); // playback rate, clamped to [0, 3]

    // Without a clip, or on a disabled source (warning logged), Play does nothing.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // True from Play until Stop or the end of a clip that is not looping; false while paused.
    bool isPlaying() const { return _playing && !_paused; }
    // Playback position in seconds.
    float time() const { return static_cast<float>(_position); }
    void SetTime(float seconds);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;
    struct OrphanVoice {
        std::uint32_t owner;
        VoiceHandle voice;
    };
    // Every live source, for the audio system to walk; and voices whose source died before the
    // system could stop them.
    static std::vector<AudioSource*>& Registry();
    static std::vector<OrphanVoice>& Orphans();

    std::shared_ptr<const AudioClip> _clip;
    float _volume = 1.0f;
    float _pitch = 1.0f;
    bool _loop = false;
    bool _playOnAwake = true;
    bool _mute = false;

    bool _playing = false;
    bool _paused = false;
    double _position = 0.0;
    int _playFrame = -1;                // frame of the last Play: no advance in that frame
    std::uint32_t _playSerial = 0;      // bumped by Play and SetTime: the voice must restart

    // Owned by the audio system.
    VoiceHandle _voice;
    std::uint32_t _voiceOwner = 0;
    std::uint32_t _voiceSerial = 0;
    VoiceParams _voiceParams;
};

} // namespace engine
