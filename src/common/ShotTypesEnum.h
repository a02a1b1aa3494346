#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "common/EnumNames.h"

// Kinds of shot.
// Save and data files hold these values: never renumber them.
enum class ShotTypesEnum : std::int32_t {
    Default = 0,
};

template <>
struct EnumNames<ShotTypesEnum> {
    static constexpr std::array<std::string_view, 1> Names{"Default"};
};
