#pragma once
#include <array>
#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"

// Clips of the penalty shoot-out.
enum class PenaltySound { Kick, GoalCheer, MissGroan, Whistle };

// Every sound of the game, synthesised when made (no sound files): the sound manager's sources by
// id and the penalty scene's clips. The same build always makes the same samples. Clips are shared
// and immutable, so one set serves every scene.
class GameSounds {
public:
    // The sound manager's ids.
    static constexpr int kMenuMusic = 1;
    static constexpr int kMatchAmbience = 2;
    static constexpr int kGoal = 3;
    static constexpr int kKick = 4;
    static constexpr int kButtonClick = 5;
    static constexpr int kWhistle = 6;

    // Synthesises every clip.
    GameSounds();
    // Every clip as silence of its length, nothing synthesised: for a run nobody hears, where only how
    // long a sound plays matters.
    struct SilentClips {};
    explicit GameSounds(SilentClips);

    // The set made at first use and kept for the whole run.
    static const GameSounds& Shared();
    // Makes the shared set the silent one, when called before its first use.
    static void UseSilentClips();

    // Null for an id without a sound.
    std::shared_ptr<const engine::AudioClip> ForId(int id) const;
    std::shared_ptr<const engine::AudioClip> ForPenalty(PenaltySound sound) const;
    // By clip name ("MenuMusic", "MatchAmbience", "Goal", "Kick", "ButtonClick", "Whistle",
    // "PenaltyKick", "PenaltyGoalCheer", "PenaltyMissGroan", "PenaltyWhistle"); null when unknown.
    std::shared_ptr<const engine::AudioClip> ByName(std::string_view name) const;

    // Every clip, ids 1..6 first, then the penalty clips.
    const std::array<std::shared_ptr<const engine::AudioClip>, 10>& all() const { return _clips; }

private:
    std::array<std::shared_ptr<const engine::AudioClip>, 10> _clips;
};
