#include "match/entities/GoalMouth.h"

#include <algorithm>

#include "engine/scene/Transform.h"

namespace {

bool StrictlyBetween(float value, float a, float b) { return value > std::min(a, b) && value < std::max(a, b); }

} // namespace

bool GoalMouth::Contains(const engine::Transform& goal, const engine::Vec3& position) const {
    if (!_pointBottomLeft || !_pointBottomRight || !_pointTopLeft) return false;
    const engine::Vec3 point = goal.InverseTransformPoint(position);
    const engine::Vec3 left = goal.InverseTransformPoint(_pointBottomLeft->position());
    const engine::Vec3 right = goal.InverseTransformPoint(_pointBottomRight->position());
    const engine::Vec3 top = goal.InverseTransformPoint(_pointTopLeft->position());
    // Which post is "left" depends on where one stands, so the width is taken between the two posts
    // whichever way round they lie in the goal's frame.
    return StrictlyBetween(point.x, left.x, right.x) && StrictlyBetween(point.y, left.y, top.y);
}
