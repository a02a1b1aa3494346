#pragma once
#include <filesystem>
#include <string>

namespace scenetest {

// Players read their kit names from the preference store, so each test gets a store of its own: a
// file in a temporary folder named after the running test and the process, emptied and removed
// again (and the store pointed nowhere) when this goes.
class ScratchPlayerPrefs {
public:
    // `prefix` names the folder ("brennicup-infield"); `unnamed` stands in for the test's name when
    // no test is running.
    explicit ScratchPlayerPrefs(const std::string& prefix, const std::string& unnamed = "test");
    ~ScratchPlayerPrefs();
    ScratchPlayerPrefs(const ScratchPlayerPrefs&) = delete;
    ScratchPlayerPrefs& operator=(const ScratchPlayerPrefs&) = delete;

private:
    std::filesystem::path _folder;
};

} // namespace scenetest
