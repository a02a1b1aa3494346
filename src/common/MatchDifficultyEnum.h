#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "common/EnumNames.h"

// How hard the computer plays. Hard comes before Normal; saved settings rely on it.
// Save and data files hold these values: never renumber them.
enum class MatchDifficultyEnum : std::int32_t {
    Easy = 0,
    Hard = 1,
    Normal = 2,
};

template <>
struct EnumNames<MatchDifficultyEnum> {
    static constexpr std::array<std::string_view, 3> Names{"Easy", "Hard", "Normal"};
};
