#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "common/EnumNames.h"

// Goalkeeper or outfield player.
// Save and data files hold these values: never renumber them.
enum class PlayerTypes : std::int32_t {
    Goalkeeper = 0,
    InFieldPlayer = 1,
};

template <>
struct EnumNames<PlayerTypes> {
    static constexpr std::array<std::string_view, 2> Names{"Goalkeeper", "InFieldPlayer"};
};
