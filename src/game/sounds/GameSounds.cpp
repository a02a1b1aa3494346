/*
 * Holds the table of the game's clips and makes the whole set at once, either synthesised or as
 * silence of the same lengths. The order of kEntries fixes the place of each clip in _clips, and
 * ForId and ForPenalty reach those places by arithmetic. UseSilentClips has to run before the
 * first call of Shared, which chooses the kind of set once.
 */
#include "game/sounds/GameSounds.h"

#include <future>
#include <iterator>
#include <tuple>
#include <vector>

#include "game/sounds/SoundRecipes.h"

namespace {

using engine::AudioClip;

// Ids 1 to 6 fill places 0 to 5, so the penalty clips start here.
constexpr std::size_t kPenaltyFirst = 6;

std::shared_ptr<const AudioClip> Make(const char* name, sound_recipes::Samples samples) {
    return AudioClip::Create(name, std::move(samples));
}

} // namespace

namespace {

// Plain function pointers, which lambdas without captures convert to, so the table can be
// constexpr. Where a recipe takes a length in seconds, both lambdas of the entry must pass the
// same one.
struct Entry {
    const char* name;
    sound_recipes::Samples (*recipe)();
    int (*length)();
};

// Ids 1..6 in order, then the penalty clips in PenaltySound order.
constexpr Entry kEntries[] = {
    {"MenuMusic", [] { return sound_recipes::MenuMusic(); }, [] { return sound_recipes::MenuMusicLength(); }},
    {"MatchAmbience", [] { return sound_recipes::MatchAmbience(); }, [] { return sound_recipes::MatchAmbienceLength(); }},
    {"Goal", [] { return sound_recipes::GoalRoar(); }, [] { return sound_recipes::GoalRoarLength(); }},
    {"Kick", [] { return sound_recipes::Kick(404, 1.0f); }, [] { return sound_recipes::KickLength(); }},
    {"ButtonClick", [] { return sound_recipes::ButtonClick(); }, [] { return sound_recipes::ButtonClickLength(); }},
    {"Whistle", [] { return sound_recipes::Whistle(0.7f); }, [] { return sound_recipes::WhistleLength(0.7f); }},
    // A penalty is struck harder than a pass, and the whistle before it is a short one.
    {"PenaltyKick", [] { return sound_recipes::Kick(909, 1.4f); }, [] { return sound_recipes::KickLength(); }},
    {"PenaltyGoalCheer", [] { return sound_recipes::CrowdCheer(3.5f, 9009); },
     [] { return sound_recipes::CrowdCheerLength(3.5f); }},
    {"PenaltyMissGroan", [] { return sound_recipes::MissGroan(); }, [] { return sound_recipes::MissGroanLength(); }},
    {"PenaltyWhistle", [] { return sound_recipes::Whistle(0.35f); }, [] { return sound_recipes::WhistleLength(0.35f); }},
};

bool& SilentWanted() {
    static bool silent = false;
    return silent;
}

} // namespace

GameSounds::GameSounds() {
    static_assert(std::size(kEntries) == std::tuple_size_v<decltype(_clips)>);
    // Each recipe is independent and seeded, so making them side by side gives the same samples
    // as one after the other, in a fraction of the start-up time.
    std::vector<std::future<sound_recipes::Samples>> pending;
    // The async policy is named because the default one may put the work off until get() and run
    // the recipes one by one.
    for (const Entry& e : kEntries) pending.push_back(std::async(std::launch::async, e.recipe));
    // Collected in table order, so clip i belongs to entry i whichever recipe finishes first. An
    // exception thrown in a recipe comes out of get() here.
    for (std::size_t i = 0; i < pending.size(); ++i) _clips[i] = Make(kEntries[i].name, pending[i].get());
}

GameSounds::GameSounds(SilentClips) {
    for (std::size_t i = 0; i < std::size(kEntries); ++i)
        _clips[i] = AudioClip::Silent(kEntries[i].name, kEntries[i].length());
}

const GameSounds& GameSounds::Shared() {
    // The flag is read only while this static is initialised, so setting it later changes nothing.
    static const GameSounds sounds = SilentWanted() ? GameSounds(SilentClips{}) : GameSounds();
    return sounds;
}

void GameSounds::UseSilentClips() { SilentWanted() = true; }

std::shared_ptr<const AudioClip> GameSounds::ForId(int id) const {
    if (id < kMenuMusic || id > kWhistle) return nullptr;
    // Id 4 gives place 3, the "Kick" entry.
    return _clips[static_cast<std::size_t>(id - kMenuMusic)];
}

std::shared_ptr<const AudioClip> GameSounds::ForPenalty(PenaltySound sound) const {
    // MissGroan has the value 2, which gives place 8, the "PenaltyMissGroan" entry.
    const auto index = kPenaltyFirst + static_cast<std::size_t>(sound);
    return index < _clips.size() ? _clips[index] : nullptr;
}

std::shared_ptr<const AudioClip> GameSounds::ByName(std::string_view name) const {
    for (const auto& clip : _clips)
        if (clip->name() == name) return clip;
    return nullptr;
}
