#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace ui {

// Every text the menus show, by key, from data/ui/strings.json. Load checks the file (a flat object of
// non-empty strings) and throws DataFileError naming file and key. Get of a key that is not there logs
// one warning per key and gives "#key", so a missing text shows as such instead of as nothing.
class Strings {
public:
    static void Load(const std::filesystem::path& file);
    static const std::string& Get(std::string_view key);
    static bool Has(std::string_view key);
    // Replaces the table (tests).
    static void Set(std::map<std::string, std::string, std::less<>> table);
    static const std::map<std::string, std::string, std::less<>>& Table();
};

} // namespace ui
