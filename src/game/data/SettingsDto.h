#pragma once
#include <memory>

#include "game/data/MatchSettingsDto.h"
#include "game/data/SoundSettingsDto.h"

// The user's settings, the one object the game writes to its settings file. Either part may be missing
// (a file can hold a null reference for it).
class SettingsDto {
public:
    SettingsDto() = default;
    SettingsDto(std::shared_ptr<MatchSettingsDto> matchSettings, std::shared_ptr<SoundSettingsDto> soundSettings)
        : _matchSettings(std::move(matchSettings)), _soundSettings(std::move(soundSettings)) {}

    const std::shared_ptr<MatchSettingsDto>& MatchSettings() const { return _matchSettings; }
    void SetMatchSettings(std::shared_ptr<MatchSettingsDto> value) { _matchSettings = std::move(value); }
    const std::shared_ptr<SoundSettingsDto>& SoundSettings() const { return _soundSettings; }
    void SetSoundSettings(std::shared_ptr<SoundSettingsDto> value) { _soundSettings = std::move(value); }

    // Gives a part that is missing a copy of the same part of `defaults`, so the menus always have
    // something to show and edit. Parts that are present are left alone.
    void FillMissingFrom(const SettingsDto& defaults) {
        if (!_matchSettings && defaults._matchSettings)
            _matchSettings = std::make_shared<MatchSettingsDto>(*defaults._matchSettings);
        if (!_soundSettings && defaults._soundSettings)
            _soundSettings = std::make_shared<SoundSettingsDto>(*defaults._soundSettings);
    }

private:
    std::shared_ptr<MatchSettingsDto> _matchSettings;
    std::shared_ptr<SoundSettingsDto> _soundSettings;
};
