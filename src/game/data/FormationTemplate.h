#pragma once
#include <array>
#include <cstddef>
#include <string>

#include "common/FormationTypeEnum.h"
#include "engine/math/Math.h"

// A formation as the formation table describes it: eleven points for each of the four roots, in the
// team's own frame (+z towards the opponent's goal, own goal line at z = -45, touch lines at x = +-30).
// Point k belongs to player k: 0 the goalkeeper, 10 the kick-off taker.
struct FormationTemplate {
    static constexpr std::size_t PlayerCount = 11;
    using Points = std::array<engine::Vec3, PlayerCount>;

    std::string name;
    FormationTypeEnum type = FormationTypeEnum::FourFourTwo;
    std::string icon;
    Points attacking{};
    Points defending{};
    Points currentHome{};
    Points kickOff{};
};
