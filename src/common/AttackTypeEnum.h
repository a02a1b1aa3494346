#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "common/EnumNames.h"

// Attack tactics.
// Save and data files hold these values: never renumber them.
enum class AttackTypeEnum : std::int32_t {
    Fast = 0,
    Normal = 1,
    Slow = 2,
};

template <>
struct EnumNames<AttackTypeEnum> {
    static constexpr std::array<std::string_view, 3> Names{"Fast", "Normal", "Slow"};
};
