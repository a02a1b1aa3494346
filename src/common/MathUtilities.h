#pragma once
#include "engine/math/Math.h"

// Geometry helpers for the players' decisions.
class MathUtilities {
public:
    // The two points where the lines from `point` touch the circle of `radius` about `center` in the
    // ground plane. Writes only x and z of the outputs (their y stays as it was) and returns true; returns
    // false and writes nothing when `point` is on or inside the circle. The distance used is the full
    // 3-D one, so callers pass ground positions.
    static bool GetTangentPoints(const engine::Vec3& center, float radius, const engine::Vec3& point,
                                 engine::Vec3& tangentPoint1, engine::Vec3& tangentPoint2);
};
