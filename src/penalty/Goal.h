#pragma once
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "match/entities/GoalMouth.h"

namespace penalty {

class GoalTrigger;

// The shoot-out's goal: the four corners of its mouth and the volume that hears a goal. Its frame
// has +z pointing out of the goal towards the kicker.
class Goal : public engine::Component {
public:
    ::GoalMouth GoalMouth;
    penalty::GoalTrigger* GoalTrigger = nullptr;

    // Whether `position`, seen in the goal's frame, lies strictly between the posts (the bottom
    // corners' x) and strictly between the ground and the bar (the bottom-left and top-left corners'
    // y). Depth does not count. False while a corner is missing.
    bool IsPositionWithinGoalMouthFrustrum(const engine::Vec3& position) const;
};

} // namespace penalty
