/*
 * Notes in the constructor whether preferences were held in memory or in which file, and the
 * destructor switches back to that, so nested instances must end in reverse order.
 */
#include "game/matchday/ScratchPreferenceStore.h"

#include "engine/prefs/PlayerPrefs.h"

ScratchPreferenceStore::ScratchPreferenceStore()
    : _previousInMemory(engine::PlayerPrefs::InMemory()), _previousFile(engine::PlayerPrefs::FilePath()) {
    engine::PlayerPrefs::UseMemory();
}

ScratchPreferenceStore::~ScratchPreferenceStore() {
    if (_previousInMemory) engine::PlayerPrefs::UseMemory();
    else engine::PlayerPrefs::UseFile(_previousFile);
}
