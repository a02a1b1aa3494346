/*
 * Pauses the match's sounds for a replay, lets the same ones go on afterwards, and plays the kick
 * from a separate source. Hush notes what it paused and Resume works from that list, so a source
 * that was not playing is not started by the replay's end.
 */
#include "game/replay/ReplaySounds.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "game/sounds/GameSounds.h"
#include "match/management/SoundManager.h"

void ReplaySounds::Hush() {
    _paused.clear();
    SoundManager* sounds = SoundManager::Instance();
    if (!sounds) return;
    for (const auto& [id, ref] : sounds->audioSources) {
        engine::AudioSource* source = ref.Get();
        if (id == GameSounds::kMatchAmbience || !source || !source->isPlaying()) continue;
        source->Pause();
        _paused.emplace_back(source);
    }
}

void ReplaySounds::Resume() {
    for (const auto& ref : _paused)
        if (engine::AudioSource* source = ref.Get()) source->UnPause();
    _paused.clear();
}

void ReplaySounds::PlayKick(engine::GameObject& host) {
    engine::AudioSource* kick = _kick.Get();
    // Later calls use the same source again; one is added only while the reference is empty.
    if (!kick) {
        kick = host.AddComponent<engine::AudioSource>();
        kick->SetClip(GameSounds::Shared().ForId(GameSounds::kKick));
        _kick = kick;
    }
    // As the match's kicks sound: their volume, and muted with the game's sound off.
    if (SoundManager* sounds = SoundManager::Instance()) {
        // Read at each kick, so a changed volume or mute setting is followed.
        const auto [found, matchKick] = sounds->GetAudioSource(GameSounds::kKick);
        if (found && matchKick) {
            kick->SetVolume(matchKick->volume());
            kick->SetMute(matchKick->mute());
        }
    }
    kick->Play();
}
