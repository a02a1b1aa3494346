#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "common/EnumNames.h"

// Defence tactics.
// Save and data files hold these values: never renumber them.
enum class DefenceTypeEnum : std::int32_t {
    Deep = 0,
    High = 1,
    Normal = 2,
};

template <>
struct EnumNames<DefenceTypeEnum> {
    static constexpr std::array<std::string_view, 3> Names{"Deep", "High", "Normal"};
};
