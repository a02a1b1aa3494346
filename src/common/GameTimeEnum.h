#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "common/EnumNames.h"

// The period a match is in.
// Save and data files hold these values: never renumber them.
enum class GameTimeEnum : std::int32_t {
    NormalTime = 0,
    ExtraTime = 1,
    Penalties = 2,
};

template <>
struct EnumNames<GameTimeEnum> {
    static constexpr std::array<std::string_view, 3> Names{"NormalTime", "ExtraTime", "Penalties"};
};
