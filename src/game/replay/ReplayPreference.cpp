/*
 * Reads and writes the replay switch as an integer preference, 1 when unset.
 */
#include "game/replay/ReplayPreference.h"

#include "engine/prefs/PlayerPrefs.h"

namespace ReplayPreference {

bool On() { return engine::PlayerPrefs::GetInt(kKey, 1) != 0; }

void Set(bool on) { engine::PlayerPrefs::SetInt(kKey, on ? 1 : 0); }

} // namespace ReplayPreference
