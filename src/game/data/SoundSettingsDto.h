#pragma once

// Sound switch and the two slider volumes.
class SoundSettingsDto {
public:
    SoundSettingsDto() = default;
    SoundSettingsDto(bool isSoundOn, float musicVolume, float soundVolume)
        : _isSoundOn(isSoundOn), _musicVolume(musicVolume), _soundVolume(soundVolume) {}

    bool IsSoundOn() const { return _isSoundOn; }
    void SetIsSoundOn(bool value) { _isSoundOn = value; }
    float MusicVolume() const { return _musicVolume; }
    void SetMusicVolume(float value) { _musicVolume = value; }
    float SfxVolume() const { return _soundVolume; }
    void SetSfxVolume(float value) { _soundVolume = value; }

    bool operator==(const SoundSettingsDto&) const = default;

private:
    bool _isSoundOn = false;
    float _musicVolume = 0.0f;
    float _soundVolume = 0.0f;

public:
    // Nothing reads or writes it, but settings files carry it, so it is kept and stored again.
    bool isSoundEnabled = false;
};
