/*
 * Fills one GameData from the JSON tables of a folder, each read by its own loader. A loader gets
 * the path to open and a label for its messages. The order matters where one table is handed to
 * the next.
 */
#include "game/data/files/DataFolder.h"

#include "game/data/files/TableLoaders.h"
#include "national/NationalTableLoaders.h"

std::filesystem::path DefaultDataFolder() { return BRENNICUP_DATA_DIR; }

GameData LoadDataFolder(const std::filesystem::path& folder) {
    const auto file = [&](const char* name) { return folder / name; };
    // Messages name the file as the folder was given, so "--data-dir data" reads "data/teams.json".
    const auto label = [&](const char* name) { return (folder / name).string(); };

    GameData data;
    data.kits = datafile::LoadKitTable(file("kits.json"), label("kits.json"));
    // The team loader takes the kit table, so the kits must be loaded before this.
    data.teams = datafile::LoadTeamTable(file("teams.json"), label("teams.json"), data.kits);
    datafile::LoadTacticTable(file("tactics.json"), label("tactics.json"), data);
    data.matchDifficulties = datafile::LoadDifficultyTable(file("difficulties.json"), label("difficulties.json"));
    data.formations = datafile::LoadFormationTable(file("formations.json"), label("formations.json"));
    datafile::LoadSettingsDefaults(file("settings.json"), label("settings.json"), data);
    data.soundSources = datafile::LoadSoundSourceTable(file("sounds.json"), label("sounds.json"));
    data.countries = std::make_shared<const national::CountryTable>(
        datafile::LoadCountryTable(file("countries.json"), label("countries.json")));
    // Rosters are loaded against the countries, which must already be set because the pointer is
    // dereferenced here.
    data.rosters = std::make_shared<const national::RosterTable>(
        datafile::LoadRosterTable(file("rosters.json"), label("rosters.json"), *data.countries));
    return data;
}
