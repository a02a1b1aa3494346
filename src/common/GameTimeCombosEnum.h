#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "common/EnumNames.h"

// Which periods a match may have.
// Save and data files hold these values: never renumber them.
enum class GameTimeCombosEnum : std::int32_t {
    NormalTime = 0,
    NormalTimeAndExtraTime = 1,
    NormalTimeAndPenalties = 2,
    NormalTimeAndExtraTimeAndPenalties = 3,
    Penalties = 4,
};

template <>
struct EnumNames<GameTimeCombosEnum> {
    static constexpr std::array<std::string_view, 5> Names{
        "NormalTime", "NormalTimeAndExtraTime", "NormalTimeAndPenalties",
        "NormalTimeAndExtraTimeAndPenalties", "Penalties"};
};
