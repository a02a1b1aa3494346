/*
 * Loads the teams with their players and links each team to its kits. The kit table has to be
 * loaded first, because ReadTeam resolves kit names through FindKit and stores the shared records
 * it finds. Players are read before the set-piece takers, whose valid range depends on how many
 * players there are. Every listed member is required, and the first problem throws, so no partial
 * team list is returned.
 */
#include <set>

#include "game/data/FormationTemplate.h"
#include "game/data/files/JsonNode.h"
#include "game/data/files/TableLoaders.h"

namespace datafile {
namespace {

// Inclusive upper bound shared by all player ratings, from accuracy to tackling; the lower bound
// is 0.
constexpr float MaxRating = 2.0f;

std::shared_ptr<PlayerDto> ReadPlayer(const JsonNode& entry) {
    // Nothing here is optional: a key in this list that an entry lacks fails as missing when it is
    // read below.
    entry.AllowOnly({"id", "firstname", "lastname", "kitName", "kitNumber", "position", "canJoinCornerKick",
                     "accuracy", "diveSpeed", "goalKeeping", "jumpDistance", "jumpHeight", "power", "reach", "speed",
                     "tackling"});
    auto player = std::make_shared<PlayerDto>();
    player->SetId(entry["id"].Int());
    player->SetFirstname(entry["firstname"].String());
    player->SetLastname(entry["lastname"].String());
    player->SetKitName(entry["kitName"].String());
    // The kit number is text, so the file must write "10" in quotes; a bare 10 is refused.
    player->SetKitNumber(entry["kitNumber"].String());
    player->SetPlayerPosition(entry["position"].Enum<PlayerPositionEnum>());
    player->SetCanJoinCornerKick(entry["canJoinCornerKick"].Bool());
    player->SetAccuracy(entry["accuracy"].FloatInRange(0.0f, MaxRating));
    player->SetDiveSpeed(entry["diveSpeed"].FloatInRange(0.0f, MaxRating));
    player->SetGoalKeeping(entry["goalKeeping"].FloatInRange(0.0f, MaxRating));
    player->SetJumpDistance(entry["jumpDistance"].FloatInRange(0.0f, MaxRating));
    player->SetJumpHeight(entry["jumpHeight"].FloatInRange(0.0f, MaxRating));
    player->SetPower(entry["power"].FloatInRange(0.0f, MaxRating));
    player->SetReach(entry["reach"].FloatInRange(0.0f, MaxRating));
    player->SetSpeed(entry["speed"].FloatInRange(0.0f, MaxRating));
    player->SetTackling(entry["tackling"].FloatInRange(0.0f, MaxRating));
    return player;
}

// Returns the table's own shared pointer, not a copy, so teams with the same kit share one record
// and a change to it shows in all of them. The name must match exactly.
std::shared_ptr<KitDto> FindKit(const JsonNode& reference, const std::vector<std::shared_ptr<KitDto>>& kits) {
    const std::string name = reference.NonEmptyString();
    for (const auto& kit : kits)
        if (kit->Name() == name) return kit;
    // Fail does not return, which is why no return statement follows.
    reference.Fail("no kit named \"" + name + "\" in the kit table");
}

std::shared_ptr<TeamDto> ReadTeam(const JsonNode& entry, const std::vector<std::shared_ptr<KitDto>>& kits) {
    entry.AllowOnly({"name", "shortName", "icon", "attackType", "defendType", "formationType",
                     "leftSideCornerKickTaker", "leftSideThrowInTaker", "rightSideCornerKickTaker",
                     "rightSideThrowInTaker", "kits", "players"});
    auto team = std::make_shared<TeamDto>();
    team->SetName(entry["name"].NonEmptyString());
    team->SetShortName(entry["shortName"].NonEmptyString());
    team->SetIcon(entry["icon"].String());
    team->SetAttackType(entry["attackType"].Enum<AttackTypeEnum>());
    team->SetDefenceType(entry["defendType"].Enum<DefenceTypeEnum>());
    team->SetFormationType(entry["formationType"].Enum<FormationTypeEnum>());

    const JsonNode kitList = entry["kits"];
    // Kits keep the order in which the team lists them, and a name listed twice is added twice.
    for (const JsonNode& reference : kitList.Items()) team->Kits().push_back(FindKit(reference, kits));
    if (team->Kits().empty()) kitList.Fail("a team needs at least one kit");

    const JsonNode playerList = entry["players"];
    // Created anew for each team, so ids must be unique within a team while two teams may use the
    // same ones.
    std::set<int> ids;
    for (const JsonNode& item : playerList.Items()) {
        auto player = ReadPlayer(item);
        // The id is read before the player is moved into the team, after which `player` is empty.
        if (!ids.insert(player->Id()).second)
            item["id"].Fail("another player of the team has the id " + std::to_string(player->Id()));
        team->Players().push_back(std::move(player));
    }
    // This is a minimum; further players are accepted and can be named as takers too.
    if (team->Players().size() < FormationTemplate::PlayerCount)
        playerList.Fail("a team needs at least 11 players, found " + std::to_string(team->Players().size()));

    // Takers are positions in the players list counted from 0, not player ids. With 11 players
    // `last` is 10, so 0 to 10 are valid and 11 fails. The size check above guarantees that `last`
    // is not negative.
    const int last = static_cast<int>(team->Players().size()) - 1;
    team->SetLeftSideCornerKickTaker(entry["leftSideCornerKickTaker"].IntInRange(0, last));
    team->SetLeftSideThrowInTake(entry["leftSideThrowInTaker"].IntInRange(0, last));
    team->SetRightSideCornerKickTaker(entry["rightSideCornerKickTaker"].IntInRange(0, last));
    team->SetRightSideThrowInTake(entry["rightSideThrowInTaker"].IntInRange(0, last));
    return team;
}

} // namespace

std::vector<std::shared_ptr<TeamDto>> LoadTeamTable(const std::filesystem::path& path, const std::string& label,
                                                    const std::vector<std::shared_ptr<KitDto>>& kits) {
    const nlohmann::json document = ParseDataFile(path, label);
    const JsonNode root(document, label);
    root.AllowOnly({"teams"});
    const JsonNode table = root["teams"];
    std::vector<std::shared_ptr<TeamDto>> teams;
    // Each team is complete before it is added, and teams keep the order of the file.
    for (const JsonNode& entry : table.Items()) teams.push_back(ReadTeam(entry, kits));
    if (teams.empty()) table.Fail("the team table is empty");
    return teams;
}

} // namespace datafile
