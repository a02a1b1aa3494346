#pragma once
#include <memory>
#include <string>

#include "game/data/SettingsDto.h"

// The settings file as the front end uses it: read once at start-up, written whenever the player
// leaves the settings screen or quits.
//
// A file that is there but cannot be read as settings (cut short by a crash, damaged on disk,
// something else saved under the name) is never overwritten: it is renamed to "<name>.binary.damaged"
// (".1", ".2", ... when that name is taken) before the defaults are used, and one log line says where
// it went. A missing file is simply the first run and says nothing.
class SettingsStore {
public:
    // Suffix of a damaged settings file moved out of the way.
    static constexpr const char* DamagedSuffix = ".damaged";

    // The stored settings under `name`, or `defaults` itself when there is no usable file. Parts
    // missing from a readable file are filled from `defaults`.
    static std::shared_ptr<SettingsDto> Load(const std::string& name, const std::shared_ptr<SettingsDto>& defaults);
    // Writes `settings` under `name` atomically. False (after one log line) when it cannot be written.
    static bool Save(const SettingsDto& settings, const std::string& name);
};
