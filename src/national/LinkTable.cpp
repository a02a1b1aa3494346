/*
 * Reads the two web addresses from the data file, refusing unknown keys and checking each address
 * on the way.
 */
#include "national/LinkTable.h"

#include "engine/platform/Platform.h"
#include "game/data/files/JsonNode.h"

namespace datafile {
namespace {

std::string WebAddress(const JsonNode& node) {
    std::string address = node.NonEmptyString();
    // Checked at load time, so a bad address is reported with its key and not first met when a
    // button is pressed.
    if (!engine::Platform::IsOpenableURL(address)) node.Fail("\"" + address + "\" is not an http:// or https:// address");
    return address;
}

} // namespace

LinkTable LoadLinkTable(const std::filesystem::path& path, const std::string& label) {
    const nlohmann::json document = ParseDataFile(path, label);
    const JsonNode root(document, label);
    root.AllowOnly({"storePage", "privacyPolicy"});
    LinkTable links;
    links.storePage = WebAddress(root["storePage"]);
    links.privacyPolicy = WebAddress(root["privacyPolicy"]);
    return links;
}

} // namespace datafile
