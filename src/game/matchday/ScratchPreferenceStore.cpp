#include "game/matchday/ScratchPreferenceStore.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"

namespace {

std::filesystem::path MakeUniqueFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "brennicup-scratch-XXXXXX").string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!::mkdtemp(name.data()))
        throw std::runtime_error("cannot make a temporary folder for the preference store under " +
                                 std::filesystem::temp_directory_path().string());
    return std::filesystem::path(name.data());
}

} // namespace

ScratchPreferenceStore::ScratchPreferenceStore() : _folder(MakeUniqueFolder()) {
    _previousFile = engine::PlayerPrefs::FilePath();
    engine::PlayerPrefs::UseFile((_folder / "prefs.json").string());
    engine::PlayerPrefs::DeleteAll();
}

ScratchPreferenceStore::~ScratchPreferenceStore() {
    engine::PlayerPrefs::UseFile(_previousFile);
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
}
