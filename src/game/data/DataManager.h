#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/Singleton.h"
#include "game/data/AttackTactic.h"
#include "game/data/DefendTactic.h"
#include "game/data/SettingsSerializer.h"
#include "game/data/TeamDto.h"

// Holds the game's fixed tables (teams, attack and defence tactics) and reads and writes the data files
// under the persistent data folder: persistent folder + "/Data/" + name + ".binary".
class DataManager : public Singleton<DataManager> {
public:
    using AttackTacticList = std::vector<std::shared_ptr<AttackTactic>>;
    using DefendTacticList = std::vector<std::shared_ptr<DefendTactic>>;
    using TeamList = std::vector<std::shared_ptr<TeamDto>>;

    AttackTacticList& AttackTactics() { return _attackTactics; }
    void SetAttackTactics(AttackTacticList value) { _attackTactics = std::move(value); }
    DefendTacticList& DefendTactics() { return _defendTactics; }
    void SetDefendTactics(DefendTacticList value) { _defendTactics = std::move(value); }
    const TeamList& Teams() const { return _teams; }

    // The scene configuration: fills the three tables.
    void Configure(TeamList teams, AttackTacticList attackTactics, DefendTacticList defendTactics);

    // The record stored under `name`, or null when there is no such file, it cannot be read, it is not a
    // stream of that record, or it is damaged in any way. Says nothing either way.
    template <typename T>
    static std::shared_ptr<T> GetData(const std::string& name) {
        std::vector<std::uint8_t> bytes;
        if (!ReadDataFile(name, bytes)) return nullptr;
        return SettingsSerializer::Decode<T>(bytes);
    }

    // Stores `data` under `name`, creating the Data folder when needed. The old file is replaced only once
    // the new one is complete, so a failed write leaves the previous settings in place. Returns false
    // (after one log line) when the file cannot be written; the game carries on either way.
    template <typename T>
    static bool SaveData(const T& data, const std::string& name) {
        return WriteDataFile(name, SettingsSerializer::Encode(data));
    }

    // Where the file for `name` lives.
    static std::string DataFilePath(const std::string& name);

    // Files larger than this are not settings files and are not read.
    static constexpr std::size_t MaxDataFileBytes = 1 << 20;

private:
    static bool ReadDataFile(const std::string& name, std::vector<std::uint8_t>& bytes);
    static bool WriteDataFile(const std::string& name, const std::vector<std::uint8_t>& bytes);

    AttackTacticList _attackTactics;
    DefendTacticList _defendTactics;
    TeamList _teams;
};
