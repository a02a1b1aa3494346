// Feeds arbitrary bytes, as the file it reads, to one data-table reader (chosen when the target is
// built: BRENNICUP_FUZZ_TABLE names the file). The reader must either give a table or throw a
// DataFileError whose message is one line that starts with the file's name; anything else it throws,
// a crash, a read out of bounds or an overflow is a fault.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "game/data/files/DataFileError.h"
#include "game/data/files/GameData.h"
#include "game/data/files/TableLoaders.h"

namespace {

void Check(bool condition, const char* what, const std::string& message = {}) {
    if (!condition) {
        std::fprintf(stderr, "fuzz_table_reader: %s %s\n", what, message.c_str());
        std::abort();
    }
}

// The bytes go to a file of this process's own (on a memory file system where there is one), as the
// readers take a path.
const std::filesystem::path& InputPath() {
    static const std::filesystem::path path = [] {
        const std::filesystem::path shm = "/dev/shm";
        const std::filesystem::path folder = std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path();
        return folder / ("brennicup-fuzz-" + std::string(BRENNICUP_FUZZ_TABLE) + "-" + std::to_string(::getpid()) + ".json");
    }();
    return path;
}

// The teams name kits from the shipped kit table.
const std::vector<std::shared_ptr<KitDto>>& ShippedKits() {
    static const auto kits = datafile::LoadKitTable(std::filesystem::path(BRENNICUP_DATA_DIR) / "kits.json", "kits.json");
    return kits;
}

void Read(const std::string& table, const std::filesystem::path& path, const std::string& label) {
    GameData data;
    if (table == "kits") Check(!datafile::LoadKitTable(path, label).empty(), "an empty kit table was accepted");
    else if (table == "teams") Check(!datafile::LoadTeamTable(path, label, ShippedKits()).empty(), "an empty team table was accepted");
    else if (table == "tactics") datafile::LoadTacticTable(path, label, data);
    else if (table == "difficulties") datafile::LoadDifficultyTable(path, label);
    else if (table == "formations") datafile::LoadFormationTable(path, label);
    else if (table == "settings") datafile::LoadSettingsDefaults(path, label, data);
    else if (table == "sounds") datafile::LoadSoundSourceTable(path, label);
    else Check(false, "unknown table");
}

bool InputHolds(const std::uint8_t* data, std::size_t size, std::string_view text) {
    return std::string_view(reinterpret_cast<const char*>(data), size).find(text) != std::string_view::npos;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    (void)ShippedKits();
    std::atexit([] { std::filesystem::remove(InputPath()); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    {
        std::ofstream file(InputPath(), std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const std::string label = std::string(BRENNICUP_FUZZ_TABLE) + ".json";
    try {
        Read(BRENNICUP_FUZZ_TABLE, InputPath(), label);
    } catch (const DataFileError& error) {
        const std::string message = error.what();
        Check(message.rfind(label + ": ", 0) == 0, "the message does not start with the file's name", message);
        Check(message.find('\n') == std::string::npos && message.find('\r') == std::string::npos,
              "the message is not one line", message);
        // The tag counts only when the input did not hold that text itself (in a key, say).
        Check(message.find("json.exception") == std::string::npos || InputHolds(data, size, "json.exception"),
              "the message shows the JSON library's tag", message);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "fuzz_table_reader: escaped: %s\n", error.what());
        std::abort();
    }
    return 0;
}
