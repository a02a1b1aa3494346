/*
 * Projects a point onto a line using the cosine of the angle between them.
 */
#include "penalty/OrthogonalPoint.h"

#include <algorithm>
#include <cmath>

namespace OrthogonalPoint {

engine::Vec3 OrthPoint(const engine::Vec3& from, const engine::Vec3& target, const engine::Vec3& point) {
    const engine::Vec3 line = target - from;
    const engine::Vec3 toPoint = point - from;
    const float lineLength = glm::length(line);
    const float pointDistance = glm::length(toPoint);
    const engine::Vec3 unit = lineLength > 1e-5f ? line / lineLength : engine::Vec3{0, 0, 0};
    const float lengths = lineLength * pointDistance;
    // The clamp removes rounding beyond 1 or -1; near-zero lengths skip the division.
    const float cosine = lengths < 1e-15f ? 1.0f : std::clamp(glm::dot(line, toPoint) / lengths, -1.0f, 1.0f);
    // From (0,0,0) towards (10,0,0) with point (3,4,0): distance 5, cosine 30/50 = 0.6, foot
    // (3,0,0). The foot may lie beyond either end.
    return from + unit * pointDistance * cosine;
}

} // namespace OrthogonalPoint
