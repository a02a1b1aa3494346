#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "common/EnumNames.h"

// Why play is stopped or restarted.
// Save and data files hold these values: never renumber them.
enum class MatchStatuses : std::int32_t {
    CornerKick = 0,
    CounterKick = 1,
    HalfExhausted = 2,
    GoalKick = 3,
    GoalScored = 4,
    ThrowIn = 5,
};

template <>
struct EnumNames<MatchStatuses> {
    static constexpr std::array<std::string_view, 6> Names{"CornerKick", "CounterKick", "HalfExhausted", "GoalKick", "GoalScored", "ThrowIn"};
};
