#pragma once
#include <string>

// While it lives, the preference store is an empty one held in memory only, so a run that plays
// matches without a player (the simulator, benchmarks) starts every time from the same store, leaves
// the player's preferences as they were and leaves no file behind, however it ends (Ctrl-C, a kill).
// The previous store comes back afterwards.
class ScratchPreferenceStore {
public:
    ScratchPreferenceStore();
    ~ScratchPreferenceStore();
    ScratchPreferenceStore(const ScratchPreferenceStore&) = delete;
    ScratchPreferenceStore& operator=(const ScratchPreferenceStore&) = delete;

private:
    bool _previousInMemory;
    std::string _previousFile;
};
