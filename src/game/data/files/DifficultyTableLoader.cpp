/*
 * Turns the difficulty table into shared MatchDifficulty records, exactly one per
 * MatchDifficultyEnum value. A constant table ties each accepted parameter key to a setter and a
 * range, and ReadParams applies the matching row to a fresh parameter object for each member it
 * finds. LoadDifficultyTable calls it twice per entry, once for the CPU team and once for the user
 * team, and checks that the enumeration is covered only after the last entry. A problem at any
 * point throws, so the caller gets a complete table or none.
 */
#include <array>

#include "game/data/files/JsonNode.h"
#include "game/data/files/TableChecks.h"
#include "game/data/files/TableLoaders.h"

namespace datafile {
namespace {

// One accepted key with the setter that stores it and its inclusive range. `set` is a pointer to a
// member function, so it needs an object to be called on.
struct ParamField {
    const char* key;
    void (MatchDifficultyTeamParam::*set)(float);
    float min;
    float max;
};

// The smallest AI update period: a team that decides every frame would only waste time.
constexpr float MinAiUpdate = 0.05f;

// The size must match the number of rows. A size that is too large would leave a row with a null
// key, which ReadParams would then compare with a string.
constexpr std::array<ParamField, 21> ParamFields{{
    {"aiUpdateFrequency", &MatchDifficultyTeamParam::SetAiUpdateFrequency, MinAiUpdate, 5.0f},
    {"tightPressFrequency", &MatchDifficultyTeamParam::SetTightPressFrequency, 0.0f, 1.0f},
    {"distancePassMax", &MatchDifficultyTeamParam::SetDistancePassMax, 0.0f, 90.0f},
    {"distancePassMin", &MatchDifficultyTeamParam::SetDistancePassMin, 0.0f, 90.0f},
    {"distanceShotValidMax", &MatchDifficultyTeamParam::SetDistanceShotValidMax, 0.0f, 90.0f},
    {"distanceTendGoal", &MatchDifficultyTeamParam::SetDistanceTendGoal, 0.0f, 45.0f},
    {"distanceThreatMax", &MatchDifficultyTeamParam::SetDistanceThreatMax, 0.0f, 45.0f},
    {"distanceThreatMin", &MatchDifficultyTeamParam::SetDistanceThreatMin, 0.0f, 45.0f},
    {"distanceThreatTrack", &MatchDifficultyTeamParam::SetDistanceThreatTrack, 0.0f, 45.0f},
    {"distanceWonderMax", &MatchDifficultyTeamParam::SetDistanceWonderMax, 0.0f, 90.0f},
    {"velocityLongPassArrive", &MatchDifficultyTeamParam::SetVelocityLongPassArrive, 0.0f, 100.0f},
    {"velocityShortPassArrive", &MatchDifficultyTeamParam::SetVelocityShortPassArrive, 0.0f, 100.0f},
    {"velocityShotArrive", &MatchDifficultyTeamParam::SetVelocityShotArrive, 0.0f, 100.0f},
    {"diveDistance", &MatchDifficultyTeamParam::SetDiveDistance, 0.0f, 10.0f},
    {"diveSpeed", &MatchDifficultyTeamParam::SetDiveSpeed, 0.0f, 30.0f},
    {"jogSpeed", &MatchDifficultyTeamParam::SetJogSpeed, 0.0f, 15.0f},
    {"jumpHeight", &MatchDifficultyTeamParam::SetJumpHeight, 0.0f, 5.0f},
    {"power", &MatchDifficultyTeamParam::SetPower, 0.0f, 100.0f},
    {"reach", &MatchDifficultyTeamParam::SetReach, 0.0f, 5.0f},
    {"speed", &MatchDifficultyTeamParam::SetSpeed, 0.0f, 15.0f},
    {"chaserSwitchMargin", &MatchDifficultyTeamParam::SetChaserSwitchMargin, 0.0f, 10.0f},
}};

// Members left out keep the defaults of MatchDifficultyTeamParam.
std::shared_ptr<MatchDifficultyTeamParam> ReadParams(const JsonNode& node) {
    auto params = std::make_shared<MatchDifficultyTeamParam>();
    // The loop follows the file's members, not the table, so an unknown key is noticed and an
    // absent one never reaches a setter.
    for (const std::string& name : node.MemberNames()) {
        const ParamField* field = nullptr;
        for (const auto& candidate : ParamFields)
            if (name == candidate.key) field = &candidate;
        // Fail does not return, so `field` is not null below.
        if (field == nullptr) node[name].Fail("unknown key");
        ((*params).*(field->set))(node[name].FloatInRange(field->min, field->max));
    }
    return params;
}

} // namespace

std::vector<std::shared_ptr<MatchDifficulty>> LoadDifficultyTable(const std::filesystem::path& path,
                                                                  const std::string& label) {
    const nlohmann::json document = ParseDataFile(path, label);
    const JsonNode root(document, label);
    root.AllowOnly({"difficulties"});
    const JsonNode table = root["difficulties"];
    // The nodes are kept after the loop because the final check needs entries[i] to line up with
    // types[i].
    const auto entries = table.Items();
    std::vector<std::shared_ptr<MatchDifficulty>> rows;
    std::vector<MatchDifficultyEnum> types;
    for (const JsonNode& entry : entries) {
        entry.AllowOnly({"name", "matchDifficultyType", "cpuTeam", "userTeam"});
        auto row = std::make_shared<MatchDifficulty>();
        row->SetName(entry["name"].NonEmptyString());
        row->SetMatchDifficultyType(entry["matchDifficultyType"].Enum<MatchDifficultyEnum>());
        row->SetMatchDifficultyCPUTeamParams(ReadParams(entry["cpuTeam"]));
        row->SetMatchDifficultyUserTeamParams(ReadParams(entry["userTeam"]));
        types.push_back(row->MatchDifficultyType());
        rows.push_back(std::move(row));
    }
    // If entries 0 and 1 share a type, the message points at
    // "difficulties[1].matchDifficultyType".
    RequireOnePerValue(table, entries, types, "matchDifficultyType");
    return rows;
}

} // namespace datafile
