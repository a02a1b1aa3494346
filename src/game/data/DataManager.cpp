#include "game/data/DataManager.h"

#include <fstream>
#include <iterator>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Platform.h"

namespace {

std::string DataFolder() { return engine::Platform::PersistentDataPath() + "/Data"; }

// A name is one file name inside the Data folder, never a path leading out of it.
bool IsPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

} // namespace

void DataManager::Configure(TeamList teams, AttackTacticList attackTactics, DefendTacticList defendTactics) {
    _teams = std::move(teams);
    _attackTactics = std::move(attackTactics);
    _defendTactics = std::move(defendTactics);
}

std::string DataManager::DataFilePath(const std::string& name) { return DataFolder() + "/" + name + ".binary"; }

bool DataManager::ReadDataFile(const std::string& name, std::vector<std::uint8_t>& bytes) {
    if (!IsPlainName(name)) return false;
    // What a save cut short by a kill left beside the file; the file itself is whole either way.
    engine::FileSystem::RemoveLeftoverTemporaries(DataFilePath(name));
    std::ifstream file(DataFilePath(name), std::ios::binary);
    if (!file) return false;
    // Reads one byte past the limit to tell a file of exactly the limit from a larger one.
    bytes.resize(MaxDataFileBytes + 1);
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (file.bad()) return false;
    const auto count = static_cast<std::size_t>(file.gcount());
    if (count > MaxDataFileBytes) return false;
    bytes.resize(count);
    return true;
}

bool DataManager::WriteDataFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    if (!IsPlainName(name)) {
        engine::Debug::LogWarning("Data file name \"" + name + "\" is not a plain file name; nothing was saved");
        return false;
    }
    if (!engine::Platform::EnsureDirectory(DataFolder())) {
        engine::Debug::LogWarning("Could not create the folder " + DataFolder() + "; the settings were not saved");
        return false;
    }
    std::string error;
    const std::string_view contents(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!engine::FileSystem::WriteAtomically(DataFilePath(name), contents, error)) {
        engine::Debug::LogWarning("Could not save " + DataFilePath(name) + ": " + error);
        return false;
    }
    return true;
}
