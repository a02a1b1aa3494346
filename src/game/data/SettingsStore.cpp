/*
 * Guards the settings file around DataManager's reading and writing. Load tries to read first and
 * asks whether the file exists only when that fails, which separates a first run from a damaged
 * file. Save repeats the test, so a damaged file still in place blocks saving.
 */
#include "game/data/SettingsStore.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"
#include "game/data/DataManager.h"

std::shared_ptr<SettingsDto> SettingsStore::Load(const std::string& name, const std::shared_ptr<SettingsDto>& defaults) {
    if (std::shared_ptr<SettingsDto> stored = DataManager::GetData<SettingsDto>(name)) {
        // Only the record in memory is completed; nothing is written here.
        if (defaults) stored->FillMissingFrom(*defaults);
        return stored;
    }
    const std::string path = DataManager::DataFilePath(name);
    std::error_code error;
    // With the error code this check does not throw; if it fails, the file is treated as missing.
    if (!std::filesystem::exists(path, error)) return defaults;

    std::string movedTo, failure;
    if (engine::FileSystem::MoveAside(path, DamagedSuffix, movedTo, failure))
        engine::Debug::LogWarning("The settings file " + path + " could not be read; using the default settings. "
                                  "The damaged file is kept as " + movedTo);
    else
        engine::Debug::LogWarning("The settings file " + path + " could not be read and could not be moved aside (" +
                                  failure + "); using the default settings, and they will not be saved over it");
    return defaults;
}

bool SettingsStore::Save(const SettingsDto& settings, const std::string& name) {
    // A damaged file that could not be moved aside is still in the way: keep it rather than lose it.
    const std::string path = DataManager::DataFilePath(name);
    std::error_code error;
    // Existence is tested first, so the first save of a new file goes ahead.
    if (std::filesystem::exists(path, error) && !DataManager::GetData<SettingsDto>(name)) {
        engine::Debug::LogWarning("Not saving the settings over the unreadable file " + path);
        return false;
    }
    return DataManager::SaveData(settings, name);
}
