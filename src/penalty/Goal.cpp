#include "penalty/Goal.h"

#include <algorithm>

#include "engine/scene/Transform.h"

namespace penalty {

bool Goal::IsPositionWithinGoalMouthFrustrum(const engine::Vec3& position) const {
    const engine::Transform* bottomLeft = GoalMouth.PointBottomLeft();
    const engine::Transform* bottomRight = GoalMouth.PointBottomRight();
    const engine::Transform* topLeft = GoalMouth.PointTopLeft();
    if (!bottomLeft || !bottomRight || !topLeft) return false;
    const engine::Transform& frame = transform();
    const engine::Vec3 point = frame.InverseTransformPoint(position);
    const engine::Vec3 left = frame.InverseTransformPoint(bottomLeft->position());
    const engine::Vec3 right = frame.InverseTransformPoint(bottomRight->position());
    const engine::Vec3 top = frame.InverseTransformPoint(topLeft->position());
    // Which corner is "left" depends on where one stands, so the width is taken between the two
    // posts whichever way round they lie in the goal's frame.
    const float lowX = std::min(left.x, right.x), highX = std::max(left.x, right.x);
    const float lowY = std::min(left.y, top.y), highY = std::max(left.y, top.y);
    return point.x > lowX && point.x < highX && point.y > lowY && point.y < highY;
}

} // namespace penalty
