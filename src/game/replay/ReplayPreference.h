#pragma once

// Whether goals are shown again after they are scored: the player's choice on the settings screen,
// kept in the preference store (the settings file's format is fixed, so it has no room for it).
namespace ReplayPreference {

inline constexpr const char* kKey = "Replays";

// On unless the player switched replays off (the key holds 0): a first run, without the key, has
// them on, and so does a key that holds something else.
bool On();
void Set(bool on);

} // namespace ReplayPreference
