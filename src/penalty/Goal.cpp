/*
 * Answers the goal-mouth question by handing GoalMouth this object's transform together with the
 * position.
 */
#include "penalty/Goal.h"

#include "engine/scene/Transform.h"

namespace penalty {

bool Goal::IsPositionWithinGoalMouthFrustrum(const engine::Vec3& position) const {
    return GoalMouth.Contains(transform(), position);
}

} // namespace penalty
