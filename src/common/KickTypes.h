#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "common/EnumNames.h"

// Ways a goalkeeper distributes the ball.
// Save and data files hold these values: never renumber them.
enum class KickTypes : std::int32_t {
    HandBall = 0,
    Punt = 1,
};

template <>
struct EnumNames<KickTypes> {
    static constexpr std::array<std::string_view, 2> Names{"HandBall", "Punt"};
};
