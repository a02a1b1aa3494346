#pragma once
#include <filesystem>
#include <string>

// While it lives, the preference store is an empty one in a temporary folder of its own, so a run
// that plays matches without a player (the simulator, benchmarks) starts every time from the same
// store and leaves the player's preferences as they were. The previous store comes back afterwards.
class ScratchPreferenceStore {
public:
    ScratchPreferenceStore();
    ~ScratchPreferenceStore();
    ScratchPreferenceStore(const ScratchPreferenceStore&) = delete;
    ScratchPreferenceStore& operator=(const ScratchPreferenceStore&) = delete;

    const std::filesystem::path& Folder() const { return _folder; }

private:
    std::filesystem::path _folder;
    std::string _previousFile;
};
