#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "common/EnumNames.h"

// What a player with the ball has decided to do with it.
// Save and data files hold these values: never renumber them.
enum class KickDecisions : std::int32_t {
    Pass = 0,
    Shot = 1,
    Clear = 2,
};

template <>
struct EnumNames<KickDecisions> {
    static constexpr std::array<std::string_view, 3> Names{"Pass", "Shot", "Clear"};
};
