#pragma once
#include <filesystem>

#include "game/data/files/DataFileError.h"
#include "game/data/files/GameData.h"

// The data folder shipped with the game.
std::filesystem::path DefaultDataFolder();

// Loads every table of a data folder: kits.json, teams.json, tactics.json, difficulties.json,
// formations.json, settings.json, sounds.json, countries.json and rosters.json. Throws DataFileError,
// one line naming the file and the key, for the first file that is missing, not JSON, or not what the game needs.
GameData LoadDataFolder(const std::filesystem::path& folder = DefaultDataFolder());
