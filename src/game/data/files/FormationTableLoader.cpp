#include <cmath>

#include "game/data/files/JsonNode.h"
#include "game/data/files/TableChecks.h"
#include "game/data/files/TableLoaders.h"

namespace datafile {
namespace {

constexpr float HalfWidth = 30.0f;  // touch lines at x = +-30
constexpr float HalfLength = 45.0f; // goal lines at z = +-45
constexpr float CentreCircleRadius = 9.15f;

// Points are [x, z] on the ground, in the team's frame. Kick-off points serve both sides of a kick-off:
// the side that kicks off moves its taker (player 10) onto the ball itself, the other side stands on
// the points as they are. So they all lie in the team's own half and outside the centre circle.
FormationTemplate::Points ReadPoints(const JsonNode& node, bool kickOff) {
    FormationTemplate::Points points{};
    const auto items = node.Items(FormationTemplate::PlayerCount);
    for (std::size_t k = 0; k < items.size(); ++k) {
        const auto coordinates = items[k].Items(2);
        const float x = coordinates[0].FloatInRange(-HalfWidth, HalfWidth);
        const float z = coordinates[1].FloatInRange(-HalfLength, HalfLength);
        if (kickOff && z > 0.0f) coordinates[1].Fail("kick-off positions must lie in the team's own half (z <= 0)");
        if (kickOff && std::hypot(x, z) < CentreCircleRadius)
            items[k].Fail("kick-off positions must lie outside the centre circle (9.15 from the centre spot)");
        points[k] = engine::Vec3{x, 0.0f, z};
    }
    return points;
}

FormationTemplate ReadFormation(const JsonNode& entry) {
    entry.AllowOnly({"name", "type", "icon", "attacking", "defending", "currentHome", "kickOff"});
    FormationTemplate formation;
    formation.name = entry["name"].NonEmptyString();
    formation.type = entry["type"].Enum<FormationTypeEnum>();
    formation.icon = entry["icon"].String();
    formation.attacking = ReadPoints(entry["attacking"], false);
    formation.defending = ReadPoints(entry["defending"], false);
    formation.currentHome = ReadPoints(entry["currentHome"], false);
    formation.kickOff = ReadPoints(entry["kickOff"], true);
    return formation;
}

} // namespace

std::vector<FormationTemplate> LoadFormationTable(const std::filesystem::path& path, const std::string& label) {
    const nlohmann::json document = ParseDataFile(path, label);
    const JsonNode root(document, label);
    root.AllowOnly({"formations"});
    const JsonNode table = root["formations"];
    const auto entries = table.Items();
    std::vector<FormationTemplate> formations;
    std::vector<FormationTypeEnum> types;
    for (const JsonNode& entry : entries) {
        formations.push_back(ReadFormation(entry));
        types.push_back(formations.back().type);
    }
    RequireOnePerValue(table, entries, types, "type");
    return formations;
}

} // namespace datafile
