#pragma once
#include "engine/math/Math.h"

class Player;

namespace infield {

// Vectors no longer than this have no direction.
inline constexpr float kDirectionEpsilon = 1e-5f;

// The unit vector along v, or zero when v is too short to point anywhere.
engine::Vec3 DirectionOrZero(const engine::Vec3& v);

// How fast to run to `runTarget` to offer a pass at `passTarget`: a sprint when a short pass from the
// ball would get there before the player at a jog, a jog otherwise (also when no pass could get there
// at all).
float ChooseRunSpeed(const Player& player, const engine::Vec3& passTarget, const engine::Vec3& runTarget);

} // namespace infield
