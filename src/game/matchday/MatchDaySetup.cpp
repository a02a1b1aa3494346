/*
 * Turns team, kit and difficulty choices into the records a match manager is initialised with.
 * InitializeMatch has BuildRecords look up and check both sides, then build them, and passes the
 * result to the manager. The computer's choices become the away team and the user's the home team.
 * The lookups return null for a missing row, and the helpers that need one turn that into a
 * MatchDayError naming what was missing.
 */
#include "game/matchday/MatchDaySetup.h"

#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/Transform.h"
#include "game/data/InGameKitDto.h"
#include "game/data/KitDto.h"
#include "game/data/AttackTactic.h"
#include "game/data/DefendTactic.h"
#include "game/data/InGameTeamDto.h"
#include "game/data/MatchDifficulty.h"
#include "game/data/MatchDifficultyTeamParam.h"
#include "game/data/MatchSettingsDto.h"
#include "game/data/TeamDto.h"
#include "game/data/files/GameData.h"
#include "match/entities/Team.h"
#include "match/management/MatchManager.h"
#include "scenes/FormationTemplates.h"

namespace {

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

const std::shared_ptr<TeamDto>& TeamAt(const GameData& data, int index, const char* whose) {
    // The range is tested before the element is read. Indices count from 0, so with 20 teams the
    // last one is 19 and 20 is refused; an empty entry in the table is refused too.
    if (index < 0 || static_cast<std::size_t>(index) >= data.teams.size() || !data.teams[index])
        throw MatchDayError(std::string("the ") + whose + " team is number " + std::to_string(index) +
                            " of the team table, which holds " + std::to_string(data.teams.size()) + " teams");
    return data.teams[index];
}

// The kit screens step round a team's kits, so any index names one of them.
const std::shared_ptr<KitDto>& KitAt(const TeamDto& team, int index) {
    const auto& kits = team.Kits();
    if (kits.empty()) throw MatchDayError("team " + Quoted(team.Name()) + " has no kits");
    const int count = static_cast<int>(kits.size());
    // The remainder of a negative number is negative in C++, hence the added count. With three
    // kits, index 4 gives 1, and -1 gives (-1 + 3) % 3 = 2.
    const auto& kit = kits[static_cast<std::size_t>(((index % count) + count) % count)];
    if (!kit) throw MatchDayError("team " + Quoted(team.Name()) + " has an empty kit entry");
    return kit;
}

// Everything a side's record needs, found before anything is built: building a kit writes to the
// preference store, so a choice that fails must fail before the first kit.
struct SideParts {
    std::shared_ptr<TeamDto> team;
    std::shared_ptr<KitDto> kit;
    std::shared_ptr<AttackTactic> attack;
    std::shared_ptr<DefendTactic> defend;
};

// Collects one side's parts without building anything. The team is checked first because the
// lookups below read its fields; the tactics may come back null and are tested afterwards.
SideParts FindSideParts(const GameData& data, const std::shared_ptr<TeamDto>& team, int kitIndex) {
    if (!team) throw MatchDayError("no team record was chosen");
    SideParts parts{team, KitAt(*team, kitIndex), MatchDaySetup::GetTeamAttackTactic(data, team->AttackType()),
                    MatchDaySetup::GetTeamDefenceTactic(data, team->DefenceType())};
    if (!parts.attack)
        throw MatchDayError("no attack tactic of type " + std::string(EnumName(team->AttackType())) + ", which team " +
                            Quoted(team->Name()) + " plays");
    if (!parts.defend)
        throw MatchDayError("no defence tactic of type " + std::string(EnumName(team->DefenceType())) +
                            ", which team " + Quoted(team->Name()) + " plays");
    return parts;
}

// Wraps the plain lookup for callers that cannot go on without a row. It also throws when the row
// exists but its user or computer half is null.
std::shared_ptr<MatchDifficultyTeamParam> CheckedParams(const GameData& data, bool user, MatchDifficultyEnum difficulty) {
    auto params = MatchDaySetup::GetMatchDifficultyTeamParam(data, user, difficulty);
    if (!params)
        throw MatchDayError("the difficulty table has no " + std::string(user ? "user" : "computer") +
                            " row for difficulty " + std::string(EnumName(difficulty)));
    return params;
}

std::shared_ptr<InGameTeamDto> Build(const SideParts& parts, const engine::Transform* formations) {
    // Without a formations root the formation is null, and the team is still built.
    Formation* formation = formations ? FormationTemplates::Find(*formations, parts.team->FormationType()) : nullptr;
    return std::make_shared<InGameTeamDto>(parts.attack, parts.defend, formation, parts.kit, parts.team);
}

} // namespace

// The first matching entry wins if a type occurs twice; empty entries are skipped, and null means
// that no entry matched.
std::shared_ptr<AttackTactic> MatchDaySetup::GetTeamAttackTactic(const GameData& data, AttackTypeEnum attackType) {
    for (const auto& tactic : data.attackTactics)
        if (tactic && tactic->AttackType() == attackType) return tactic;
    return nullptr;
}

std::shared_ptr<DefendTactic> MatchDaySetup::GetTeamDefenceTactic(const GameData& data, DefenceTypeEnum defenceType) {
    for (const auto& tactic : data.defendTactics)
        if (tactic && tactic->DefendType() == defenceType) return tactic;
    return nullptr;
}

// One row serves both sides: the flag picks its user or its computer half.
std::shared_ptr<MatchDifficultyTeamParam> MatchDaySetup::GetMatchDifficultyTeamParam(const GameData& data,
                                                                                    bool isTeamUserControlled,
                                                                                    MatchDifficultyEnum difficulty) {
    for (const auto& row : data.matchDifficulties)
        if (row && row->MatchDifficultyType() == difficulty)
            return isTeamUserControlled ? row->MatchDifficultyUserTeamParams() : row->MatchDifficultyCPUTeamParams();
    return nullptr;
}

// Builds a single side with the same checks as BuildRecords; a failed check throws before the kit
// is built.
std::shared_ptr<InGameTeamDto> MatchDaySetup::BuildTeam(const GameData& data, const std::shared_ptr<TeamDto>& team,
                                                        int kitIndex, const engine::Transform* formations) {
    return Build(FindSideParts(data, team, kitIndex), formations);
}

MatchDayRecords MatchDaySetup::BuildRecords(const GameData& data, const MatchDayChoices& choices,
                                            const engine::Transform* awayFormations,
                                            const engine::Transform* homeFormations) {
    MatchDayRecords records;
    // Each lookup that can throw comes before the first Build, so a wrong user team cannot leave
    // the computer's kit already written to the preference store.
    records.cpuParams = CheckedParams(data, false, choices.difficulty);
    records.userParams = CheckedParams(data, true, choices.difficulty);
    const SideParts cpu = FindSideParts(data, TeamAt(data, choices.cpuTeamIndex, "computer's"), choices.cpuKitIndex);
    const SideParts user =
        FindSideParts(data, TeamAt(data, choices.userTeamIndex, "user's"), choices.userKitIndex);

    records.settings = std::make_shared<MatchSettingsDto>(choices.isRadarOn, choices.halfLength, choices.difficulty);
    // The computer's kit is built first, so the players find it under "kit1" and the user's under "kit2".
    records.awayTeam = Build(cpu, awayFormations);
    records.homeTeam = Build(user, homeFormations);
    return records;
}

// Writes the chosen kits to the preference store without building teams. A team index outside the
// table, or a team without kits, is passed over and its key keeps the old value, whereas an empty
// kit entry still throws from KitAt.
void MatchDaySetup::StoreKitChoices(const GameData& data, const MatchDayChoices& choices) {
    auto store = [&data](int teamIndex, int kitIndex, const char* key) {
        if (teamIndex < 0 || static_cast<std::size_t>(teamIndex) >= data.teams.size() || !data.teams[teamIndex]) return;
        const TeamDto& team = *data.teams[static_cast<std::size_t>(teamIndex)];
        if (team.Kits().empty()) return;
        if (const auto& kit = KitAt(team, kitIndex)) engine::PlayerPrefs::SetString(key, kit->InFieldPlayerKit());
    };
    store(choices.cpuTeamIndex, choices.cpuKitIndex, InGameKitDto::FirstKitKey);
    store(choices.userTeamIndex, choices.userKitIndex, InGameKitDto::SecondKitKey);
    // Set to 0 even when one of the kits above was passed over.
    engine::PlayerPrefs::SetInt(InGameKitDto::CounterKey, 0);
}

MatchDayRecords MatchDaySetup::InitializeMatch(MatchManager& manager, const GameData& data,
                                               const MatchDayChoices& choices) {
    // The teams are needed at once, since their formation roots feed BuildRecords. A failure here
    // or there throws before Init, leaving the manager as it was.
    if (!manager.TeamAway || !manager.TeamHome) throw MatchDayError("the match scene's match manager has no teams");
    MatchDayRecords records =
        BuildRecords(data, choices, manager.TeamAway->RootFormations(), manager.TeamHome->RootFormations());
    manager.Init(records.cpuParams, records.userParams, records.settings, records.awayTeam, records.homeTeam);
    // Passed separately because it is not among Init's arguments.
    manager.HomeTakesUserTeamParams = choices.homeTakesUserRow;
    return records;
}
