/*
 * Keeps the texts in one store that Load fills through Set and Get reads. Get can return
 * references because map entries stay in place as others are added, but Set replaces the table, so
 * no reference may be kept across it.
 */
#include "ui/Strings.h"

#include <set>

#include "engine/core/Log.h"
#include "game/data/files/JsonNode.h"

namespace ui {

namespace {

struct Store {
    std::map<std::string, std::string, std::less<>> table;
    std::map<std::string, std::string, std::less<>> missing; // "#key" texts handed out for unknown keys
};

Store& store() {
    static Store s;
    return s;
}

} // namespace

void Strings::Load(const std::filesystem::path& file) {
    const std::string label = file.string();
    const nlohmann::json json = datafile::ParseDataFile(file, label);
    const datafile::JsonNode root(json, label);
    std::map<std::string, std::string, std::less<>> table;
    for (const std::string& key : root.MemberNames()) table[key] = root[key].NonEmptyString();
    // Reached once all members have been read, so a file that throws leaves the earlier table in
    // place.
    Set(std::move(table));
}

const std::string& Strings::Get(std::string_view key) {
    Store& s = store();
    if (const auto it = s.table.find(key); it != s.table.end()) return it->second;
    if (const auto it = s.missing.find(key); it != s.missing.end()) return it->second;
    engine::Debug::LogWarning("no text for key '" + std::string(key) + "' in the strings table");
    std::string shown(1, '#');
    shown.append(key);
    // Storing the text gives the reference something lasting to point to and keeps the warning to
    // one per key until the next Set.
    return s.missing.emplace(std::string(key), std::move(shown)).first->second;
}

bool Strings::Has(std::string_view key) { return store().table.contains(key); }

void Strings::Set(std::map<std::string, std::string, std::less<>> table) {
    store().table = std::move(table);
    store().missing.clear();
}

const std::map<std::string, std::string, std::less<>>& Strings::Table() { return store().table; }

} // namespace ui
