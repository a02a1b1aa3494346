#pragma once
#include <string>

#include "common/SoundTypeEnum.h"

// One sound source of the sound manager. The game plays and stops it by id (1 menu music, 2 match
// ambience, 3 goal, 4 kick, 5 button click, 6 whistle); the type says which volume setting applies.
class AudioSourceComponentDto {
public:
    bool CanLoop() const { return _canLoop; }
    void SetCanLoop(bool value) { _canLoop = value; }
    bool CanPlayOnAwake() const { return _canPlayOnAwake; }
    void SetCanPlayOnAwake(bool value) { _canPlayOnAwake = value; }
    float Volume() const { return _volume; }
    void SetVolume(float value) { _volume = value; }
    int Id() const { return _id; }
    void SetId(int value) { _id = value; }
    SoundTypeEnum Soundype() const { return _soundype; }
    void SetSoundype(SoundTypeEnum value) { _soundype = value; }
    // Name of the synthesised clip.
    const std::string& AudioClip() const { return _audioClip; }
    void SetAudioClip(std::string value) { _audioClip = std::move(value); }

private:
    bool _canLoop = false;
    bool _canPlayOnAwake = false;
    float _volume = 1.0f;
    int _id = 0;
    SoundTypeEnum _soundype = SoundTypeEnum::Music;
    std::string _audioClip;
};
