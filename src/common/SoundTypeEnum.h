#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "common/EnumNames.h"

// Which volume setting a sound follows.
// Save and data files hold these values: never renumber them.
enum class SoundTypeEnum : std::int32_t {
    Music = 0,
    Sfx = 1,
};

template <>
struct EnumNames<SoundTypeEnum> {
    static constexpr std::array<std::string_view, 2> Names{"Music", "Sfx"};
};
