#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <type_traits>
#include <vector>

#include "game/data/MatchSettingsDto.h"
#include "game/data/SettingsDto.h"
#include "game/data/SoundSettingsDto.h"

// The settings records as MS-NRBF streams, laid out the way the .NET binary formatter lays out the same
// classes: header, library, the root class record with member names and types, the records it refers
// to, message end. The difficulty is stored as the formatter stores an enumeration field: a Class
// member naming the enumeration type, whose value is an object of that type with one Int32 member
// "value__".
//
// Reading is total: any bytes give either a record or null, never a crash. It accepts what a real
// formatter writes for these classes (references to objects further on, ClassWithId records reusing
// earlier class metadata, objects written in place, libraries anywhere) and also a difficulty stored as
// a plain 32-bit integer. Members are found by name. A stream whose root is another class, that lacks a
// member, or whose values make no sense for the game (a half length that is not a positive number of at
// most 45 minutes, a volume outside 0..1, a difficulty with no name) gives null.
class SettingsSerializer {
public:
    static constexpr const char* LibraryName = "Brennicup.Game, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
    static constexpr const char* SettingsClassName = "Brennicup.Data.SettingsDto";
    static constexpr const char* MatchSettingsClassName = "Brennicup.Data.MatchSettingsDto";
    static constexpr const char* SoundSettingsClassName = "Brennicup.Data.SoundSettingsDto";
    static constexpr const char* MatchDifficultyClassName = "Brennicup.MatchDifficultyEnum";

    static std::vector<std::uint8_t> Encode(const SettingsDto& settings);
    static std::vector<std::uint8_t> Encode(const MatchSettingsDto& settings);
    static std::vector<std::uint8_t> Encode(const SoundSettingsDto& settings);

    static std::shared_ptr<SettingsDto> DecodeSettings(std::span<const std::uint8_t> bytes);
    static std::shared_ptr<MatchSettingsDto> DecodeMatchSettings(std::span<const std::uint8_t> bytes);
    static std::shared_ptr<SoundSettingsDto> DecodeSoundSettings(std::span<const std::uint8_t> bytes);

    // The record of type T whose stream `bytes` holds, or null.
    template <typename T>
    static std::shared_ptr<T> Decode(std::span<const std::uint8_t> bytes) {
        if constexpr (std::is_same_v<T, SettingsDto>) return DecodeSettings(bytes);
        else if constexpr (std::is_same_v<T, MatchSettingsDto>) return DecodeMatchSettings(bytes);
        else if constexpr (std::is_same_v<T, SoundSettingsDto>) return DecodeSoundSettings(bytes);
        else static_assert(sizeof(T) == 0, "no settings file layout for this record");
    }
};
