#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "common/EnumNames.h"

// Formation templates.
// Save and data files hold these values: never renumber them.
enum class FormationTypeEnum : std::int32_t {
    FourFourTwo = 0,
    FourTwoThreeOne = 1,
    FourThreeThree = 2,
    FourOneTwoOneTwo = 3,
};

template <>
struct EnumNames<FormationTypeEnum> {
    static constexpr std::array<std::string_view, 4> Names{"FourFourTwo", "FourTwoThreeOne", "FourThreeThree", "FourOneTwoOneTwo"};
};
