#pragma once
#include "engine/math/Math.h"
#include "match/entities/BTrigger.h"

// One of the volumes just beyond a goal line. The ball is stopped dead where it crossed, for the
// corner or goal kick that follows.
class CornerGoalKickTrigger : public BTrigger {
public:
    // The ball's position as it entered.
    engine::Event<engine::Vec3> OnCollidedWithBall;

protected:
    void ColliderEntered(engine::Component& collider) override;
};
