#pragma once
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "common/Singleton.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
}
class AudioSourceComponentDto;

// The game's sound sources, by id (1 menu music, 2 match ambience, 3 goal, 4 kick, 5 button click,
// 6 whistle). One source per record of the sound table is added to the manager's own object when it
// comes alive (or when the table is handed over later), with its clip from the game's synthesised
// sounds. Each source plays at its record's volume times the slider of its kind (music or effects);
// with sound switched off every source is muted.
class SoundManager : public Singleton<SoundManager> {
public:
    // The whistle of the stoppage broadcasts.
    static constexpr int StoppageSoundId = 6;

    // The sound table (scene data). Handing it over after the manager has come alive creates the
    // sources then, once.
    std::vector<std::shared_ptr<AudioSourceComponentDto>> audioSourceComponents;
    void SetAudioSourceComponents(std::vector<std::shared_ptr<AudioSourceComponentDto>> records);

    // The sources by id.
    std::map<int, engine::Ref<engine::AudioSource>> audioSources;

    bool IsSoundEnabled() const { return _isSoundEnabled; }
    // Switching sound off mutes every source; switching it on unmutes them.
    void SetIsSoundEnabled(bool value);
    float MusicVolume() const { return _musicVolume; }
    float SoundVolume() const { return _soundVolume; }

    // The sound settings: the switch and the two sliders, applied to every source (slider of its kind
    // times its record's volume). Volumes are clamped to [0, 1].
    void Init(bool isSoundEnabled, float musicVolume, float sfxVolume);

    // Play or stop the source with that id; an id without a source throws std::out_of_range
    // ("Audio source with id N couldn't be found").
    void PlayAudioClip(int id);
    void StopAudioClip(int id);
    // (found, source); the source is null when there is none with that id.
    std::pair<bool, engine::AudioSource*> GetAudioSource(int id) const;

    // Plays the source with that id on the scene's sound manager unless it is already playing; does
    // nothing without a manager or such a source.
    static void PlayIfIdle(int id);

    void Awake() override;

private:
    // Adds one source per record, in table order. Two records with one id throw
    // std::invalid_argument with the duplicate-key message; the sources made before it stay.
    void CreateSources();
    void ApplySettings();
    float SliderFor(const AudioSourceComponentDto& record) const;

    bool _isSoundEnabled = true;
    float _musicVolume = 1.0f;
    float _soundVolume = 1.0f;
    bool _sourcesCreated = false;
    // The record of each source, for its own volume and kind.
    std::map<int, std::shared_ptr<AudioSourceComponentDto>> _records;
};
