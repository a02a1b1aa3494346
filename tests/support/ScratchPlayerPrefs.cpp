/*
 * Points the process-wide preference store at a temporary file for as long as the object lives, so
 * only one should be alive at a time.
 */
#include "support/ScratchPlayerPrefs.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <system_error>

#include "engine/prefs/PlayerPrefs.h"

namespace scenetest {

ScratchPlayerPrefs::ScratchPlayerPrefs(const std::string& prefix, const std::string& unnamed) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // A parameterised test's name holds a '/', which would make a sub-folder.
    std::string folder = prefix + "-" + (info ? std::string(info->name()) : unnamed) + "-" + std::to_string(::getpid());
    // For example, prefix "infield", test "Kicks/0" and process 42 give the folder
    // "infield-Kicks_0-42".
    for (char& c : folder)
        if (c == '/') c = '_';
    _folder = std::filesystem::temp_directory_path() / folder;
    std::filesystem::create_directories(_folder);
    engine::PlayerPrefs::UseFile((_folder / "prefs.json").string());
    engine::PlayerPrefs::DeleteAll();
}

ScratchPlayerPrefs::~ScratchPlayerPrefs() {
    engine::PlayerPrefs::DeleteAll();
    engine::PlayerPrefs::UseFile("");
    // The overload taking an error code reports a failed removal there instead of throwing out of
    // the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
}

} // namespace scenetest
