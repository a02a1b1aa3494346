/*
 * Creates an audio source for each non-null record of the sound table and keeps volume and mute in
 * line with the settings. Sources are made in Awake or, if the table arrives afterwards, in
 * SetAudioSourceComponents. The maps audioSources and _records share their ids, so a settings
 * change can find a source's own volume and kind. Playing and stopping go through GetAudioSource,
 * which also filters out sources that no longer exist.
 */
#include "match/management/SoundManager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/data/AudioSourceComponentDto.h"
#include "game/sounds/GameSounds.h"

namespace {

// std::clamp would let NaN through, so non-finite input is caught first; positive infinity
// therefore gives 0, not 1.
float ClampVolume(float value) { return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f; }

std::string NotFound(int id) { return "Audio source with id " + std::to_string(id) + " couldn't be found"; }

} // namespace

void SoundManager::Awake() {
    Singleton<SoundManager>::Awake();
    if (gameObject().destroyPending()) return;
    CreateSources();
}

void SoundManager::SetAudioSourceComponents(std::vector<std::shared_ptr<AudioSourceComponentDto>> records) {
    audioSourceComponents = std::move(records);
    // Before Awake the table is only stored, and Awake creates the sources. Once they exist, a new
    // table is stored but adds none.
    if (awoken() && !_sourcesCreated) CreateSources();
}

void SoundManager::CreateSources() {
    // Returns before the flag is set, so a table handed over later can still create the sources.
    if (audioSourceComponents.empty()) return;
    // Set before the loop, so that after a throw on a duplicate id a later hand-over does not run
    // into the sources already made.
    _sourcesCreated = true;
    for (const auto& record : audioSourceComponents) {
        if (!record) continue;
        if (audioSources.count(record->Id()) != 0)
            throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                        std::to_string(record->Id()));
        auto clip = GameSounds::Shared().ByName(record->AudioClip());
        if (!clip)
            engine::Debug::LogWarning("Sound source " + std::to_string(record->Id()) + " names the clip \"" +
                                      record->AudioClip() + "\", which the game does not have; it stays silent");
        auto* source = gameObject().AddComponent<engine::AudioSource>();
        // Before the source starts, so play-on-start follows the record.
        source->SetPlayOnAwake(record->CanPlayOnAwake());
        source->SetLoop(record->CanLoop());
        source->SetClip(std::move(clip));
        // Uses the settings in force now, since Init may have run before the sources existed. A
        // slider of 0.5 and a record volume of 0.8 give 0.4.
        source->SetVolume(SliderFor(*record) * record->Volume());
        source->SetMute(!_isSoundEnabled);
        audioSources[record->Id()] = source;
        _records[record->Id()] = record;
    }
}

float SoundManager::SliderFor(const AudioSourceComponentDto& record) const {
    switch (record.Soundype()) {
    case SoundTypeEnum::Music:
        return _musicVolume;
    case SoundTypeEnum::Sfx:
        return _soundVolume;
    }
    // A kind without a slider plays at its record's volume alone.
    return 1.0f;
}

void SoundManager::Init(bool isSoundEnabled, float musicVolume, float sfxVolume) {
    _isSoundEnabled = isSoundEnabled;
    _musicVolume = ClampVolume(musicVolume);
    _soundVolume = ClampVolume(sfxVolume);
    ApplySettings();
}

void SoundManager::SetIsSoundEnabled(bool value) {
    _isSoundEnabled = value;
    ApplySettings();
}

void SoundManager::ApplySettings() {
    for (auto& [id, ref] : audioSources) {
        engine::AudioSource* source = ref.Get();
        if (!source) continue;
        source->SetMute(!_isSoundEnabled);
        const auto record = _records.find(id);
        if (record == _records.end() || !record->second) continue;
        const SoundTypeEnum type = record->second->Soundype();
        // A source of a kind without a slider keeps its volume.
        if (type != SoundTypeEnum::Music && type != SoundTypeEnum::Sfx) continue;
        source->SetVolume(SliderFor(*record->second) * record->second->Volume());
    }
}

// An id whose source is gone is reported like an unknown id, so the pointer is non-null whenever
// the first value is true.
std::pair<bool, engine::AudioSource*> SoundManager::GetAudioSource(int id) const {
    const auto it = audioSources.find(id);
    if (it == audioSources.end() || !it->second.Get()) return {false, nullptr};
    return {true, it->second.Get()};
}

void SoundManager::PlayAudioClip(int id) {
    auto [found, source] = GetAudioSource(id);
    if (!found) throw std::out_of_range(NotFound(id));
    source->Play();
}

void SoundManager::StopAudioClip(int id) {
    auto [found, source] = GetAudioSource(id);
    if (!found) throw std::out_of_range(NotFound(id));
    source->Stop();
}

void SoundManager::PlayIfIdle(int id) {
    SoundManager* manager = Instance();
    if (!manager) return;
    auto [found, source] = manager->GetAudioSource(id);
    if (found && !source->isPlaying()) source->Play();
}
