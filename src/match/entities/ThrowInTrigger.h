#pragma once
#include "engine/math/Math.h"
#include "match/entities/BTrigger.h"

// A volume just beyond a touch line. The ball runs on through it; the throw-in is taken from where it
// went out.
class ThrowInTrigger : public BTrigger {
public:
    // The ball's position as it entered.
    engine::Event<engine::Vec3> OnCollidedWithBall;

protected:
    void ColliderEntered(engine::Component& collider) override;
};
