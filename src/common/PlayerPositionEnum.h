#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "common/EnumNames.h"

// A player's position in a team's line-up.
// Save and data files hold these values: never renumber them.
enum class PlayerPositionEnum : std::int32_t {
    GK = 0,
    LB = 1,
    LCB = 2,
    CB = 3,
    RCB = 4,
    RB = 5,
    LWB = 6,
    RWB = 7,
    LDM = 8,
    CDM = 9,
    RDM = 10,
    LM = 11,
    LCM = 12,
    CM = 13,
    RCM = 14,
    RM = 15,
    LW = 16,
    LAM = 17,
    CAM = 18,
    RAM = 19,
    RW = 20,
    LCF = 21,
    CF = 22,
    RCF = 23,
    LS = 24,
    CS = 25,
    RS = 26,
};

template <>
struct EnumNames<PlayerPositionEnum> {
    static constexpr std::array<std::string_view, 27> Names{
        "GK", "LB", "LCB", "CB", "RCB", "RB", "LWB", "RWB", "LDM", "CDM", "RDM", "LM", "LCM", "CM",
        "RCM", "RM", "LW", "LAM", "CAM", "RAM", "RW", "LCF", "CF", "RCF", "LS", "CS", "RS"};
};
