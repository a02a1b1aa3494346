/*
 * Loads the kit table as shared KitDto records in the order of the file. Names must be unique and
 * the table must not be empty, because teams refer to kits by name and the team loader takes the
 * first match.
 */
#include <set>

#include "game/data/files/JsonNode.h"
#include "game/data/files/TableLoaders.h"

namespace datafile {
namespace {

engine::Color ReadColor(const JsonNode& node) {
    const auto parts = node.Items();
    // The length is checked here because two lengths are valid, which the exact-count form of
    // Items cannot express.
    if (parts.size() != 3 && parts.size() != 4) node.Fail("expected [r, g, b] or [r, g, b, a]");
    engine::Color color;
    color.r = parts[0].FloatInRange(0.0f, 1.0f);
    color.g = parts[1].FloatInRange(0.0f, 1.0f);
    color.b = parts[2].FloatInRange(0.0f, 1.0f);
    // Alpha defaults to opaque: [1, 0, 0] is read as (1, 0, 0, 1).
    color.a = parts.size() == 4 ? parts[3].FloatInRange(0.0f, 1.0f) : 1.0f;
    return color;
}

} // namespace

std::vector<std::shared_ptr<KitDto>> LoadKitTable(const std::filesystem::path& path, const std::string& label) {
    const nlohmann::json document = ParseDataFile(path, label);
    const JsonNode root(document, label);
    root.AllowOnly({"kits"});
    const JsonNode table = root["kits"];
    std::vector<std::shared_ptr<KitDto>> kits;
    std::set<std::string> names;
    for (const JsonNode& entry : table.Items()) {
        entry.AllowOnly({"name", "color", "imgIcon", "goalKeeperKit", "inFieldPlayerKit"});
        auto kit = std::make_shared<KitDto>();
        kit->SetName(entry["name"].NonEmptyString());
        // insert reports false when the name is already in the set. The comparison is exact, so
        // "Red" and "red" are two kits.
        if (!names.insert(kit->Name()).second) entry["name"].Fail("another kit has the name \"" + kit->Name() + "\"");
        kit->SetColor(ReadColor(entry["color"]));
        kit->SetImgIcon(entry["imgIcon"].String());
        kit->SetGoalKeeperKit(entry["goalKeeperKit"].NonEmptyString());
        kit->SetInFieldPlayerKit(entry["inFieldPlayerKit"].NonEmptyString());
        kits.push_back(std::move(kit));
    }
    if (kits.empty()) table.Fail("the kit table is empty");
    return kits;
}

} // namespace datafile
