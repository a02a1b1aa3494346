#pragma once
#include <filesystem>
#include <string>

// The web addresses the hub's buttons open: the game's store page and its privacy policy.
struct LinkTable {
    std::string storePage;
    std::string privacyPolicy;
};

namespace datafile {

// links.json: {"storePage": "https://...", "privacyPolicy": "https://..."}; each an http:// or
// https:// address. Throws DataFileError, one line naming the file and the key, on the first problem.
LinkTable LoadLinkTable(const std::filesystem::path& path, const std::string& label);

} // namespace datafile
