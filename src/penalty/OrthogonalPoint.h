#pragma once
#include "engine/math/Math.h"

namespace OrthogonalPoint {

// The foot of the perpendicular from `point` to the line from `from` towards `target`. A line
// shorter than 1e-5 has no direction and gives `from`.
engine::Vec3 OrthPoint(const engine::Vec3& from, const engine::Vec3& target, const engine::Vec3& point);

} // namespace OrthogonalPoint
