#pragma once
#include <memory>
#include <stdexcept>
#include <string>

#include "common/AttackTypeEnum.h"
#include "common/DefenceTypeEnum.h"
#include "common/MatchDifficultyEnum.h"

namespace engine {
class Transform;
}
class AttackTactic;
class DefendTactic;
class InGameTeamDto;
class MatchDifficultyTeamParam;
class MatchManager;
class MatchSettingsDto;
class TeamDto;
struct GameData;

// What the front end settled for the next match: which teams of the team table play, in which kits,
// and the match settings. The user's team is always the home side, the computer's the away side.
struct MatchDayChoices {
    int userTeamIndex = 0;
    int cpuTeamIndex = 1;
    // Indices into each team's kits; they wrap round the team's kit list as the kit screens do.
    int userKitIndex = 0;
    int cpuKitIndex = 1;
    MatchDifficultyEnum difficulty = MatchDifficultyEnum::Normal;
    // The half-length setting (the menus offer 3, 4 and 5).
    float halfLength = 3.0f;
    bool isRadarOn = true;
    // The home side plays with the user's half of the difficulty row even when the computer plays it
    // (the simulator's way of measuring a difficulty as a user meets it).
    bool homeTakesUserRow = false;
};

// Everything MatchManager.Init takes, in the order it takes it.
struct MatchDayRecords {
    std::shared_ptr<MatchDifficultyTeamParam> cpuParams;
    std::shared_ptr<MatchDifficultyTeamParam> userParams;
    std::shared_ptr<MatchSettingsDto> settings;
    std::shared_ptr<InGameTeamDto> awayTeam; // the computer's
    std::shared_ptr<InGameTeamDto> homeTeam; // the user's
};

// A choice the tables cannot satisfy (a team index past the table, a team without kits, a tactic or
// difficulty row that is missing). what() is one line naming what is missing.
class MatchDayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The match day's set-up of a loaded match scene: builds the in-game team records from the chosen
// team records, kits, tactics and formations, picks both difficulty rows, and hands all of it to the
// match manager. The windowed match day and the headless simulator both start their matches here.
class MatchDaySetup {
public:
    // The first tactic of that type in the tables, or null.
    static std::shared_ptr<AttackTactic> GetTeamAttackTactic(const GameData& data, AttackTypeEnum attackType);
    static std::shared_ptr<DefendTactic> GetTeamDefenceTactic(const GameData& data, DefenceTypeEnum defenceType);
    // The user's or the computer's half of the first difficulty row of that difficulty, or null.
    static std::shared_ptr<MatchDifficultyTeamParam> GetMatchDifficultyTeamParam(const GameData& data,
                                                                                 bool isTeamUserControlled,
                                                                                 MatchDifficultyEnum difficulty);

    // One side's match-day record: the team's tactics by type, its formation template by type from
    // `formations` (the side's RootFormations; null leaves the team to its own template) and its kit at
    // `kitIndex`. Building the kit stores the kit's name for the shirt tints, so call it for the
    // computer's side first ("kit1") and the user's second ("kit2").
    static std::shared_ptr<InGameTeamDto> BuildTeam(const GameData& data, const std::shared_ptr<TeamDto>& team,
                                                    int kitIndex, const engine::Transform* formations);

    // Both records of a match, the computer's (away) first. Throws MatchDayError for a choice the
    // tables cannot satisfy; nothing is built then.
    static MatchDayRecords BuildRecords(const GameData& data, const MatchDayChoices& choices,
                                        const engine::Transform* awayFormations,
                                        const engine::Transform* homeFormations);

    // What the kit screens store for the players' shirt tints, read when the match scene makes the
    // players: call before the scene loads. The computer's kit is "kit1", the user's "kit2", and the
    // counter starts again so the match's own kit building stores them the same way.
    static void StoreKitChoices(const GameData& data, const MatchDayChoices& choices);

    // BuildRecords for the manager's two teams, then MatchManager.Init with the result. The match
    // starts once the caller raises the manager's OnInitialize.
    static MatchDayRecords InitializeMatch(MatchManager& manager, const GameData& data, const MatchDayChoices& choices);
};
