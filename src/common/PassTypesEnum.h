#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "common/EnumNames.h"

// How a pass travels.
// Save and data files hold these values: never renumber them.
enum class PassTypesEnum : std::int32_t {
    Long = 0,
    Short = 1,
    None = 2,
};

template <>
struct EnumNames<PassTypesEnum> {
    static constexpr std::array<std::string_view, 3> Names{"Long", "Short", "None"};
};
