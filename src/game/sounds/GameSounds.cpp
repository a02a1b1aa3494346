#include "game/sounds/GameSounds.h"

#include "game/sounds/SoundRecipes.h"

namespace {

using engine::AudioClip;

constexpr std::size_t kPenaltyFirst = 6;

std::shared_ptr<const AudioClip> Make(const char* name, sound_recipes::Samples samples) {
    return AudioClip::Create(name, std::move(samples));
}

} // namespace

GameSounds::GameSounds()
    : _clips{
          Make("MenuMusic", sound_recipes::MenuMusic()),
          Make("MatchAmbience", sound_recipes::MatchAmbience()),
          Make("Goal", sound_recipes::GoalRoar()),
          Make("Kick", sound_recipes::Kick(404, 1.0f)),
          Make("ButtonClick", sound_recipes::ButtonClick()),
          Make("Whistle", sound_recipes::Whistle(0.7f)),
          // A penalty is struck harder than a pass, and the whistle before it is a short one.
          Make("PenaltyKick", sound_recipes::Kick(909, 1.4f)),
          Make("PenaltyGoalCheer", sound_recipes::CrowdCheer(3.5f, 9009)),
          Make("PenaltyMissGroan", sound_recipes::MissGroan()),
          Make("PenaltyWhistle", sound_recipes::Whistle(0.35f)),
      } {}

const GameSounds& GameSounds::Shared() {
    static const GameSounds sounds;
    return sounds;
}

std::shared_ptr<const AudioClip> GameSounds::ForId(int id) const {
    if (id < kMenuMusic || id > kWhistle) return nullptr;
    return _clips[static_cast<std::size_t>(id - kMenuMusic)];
}

std::shared_ptr<const AudioClip> GameSounds::ForPenalty(PenaltySound sound) const {
    const auto index = kPenaltyFirst + static_cast<std::size_t>(sound);
    return index < _clips.size() ? _clips[index] : nullptr;
}

std::shared_ptr<const AudioClip> GameSounds::ByName(std::string_view name) const {
    for (const auto& clip : _clips)
        if (clip->name() == name) return clip;
    return nullptr;
}
