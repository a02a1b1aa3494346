#pragma once
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

// A trigger volume that reacts to the ball alone: anything not tagged "Ball" passes through unheard.
class BTrigger : public engine::Component {
public:
    static inline const char* const BallTag = "Ball";

    engine::Event<> OnCollidedWithBall;

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    // What the volume does when `collider` (the entering collider, seen as a component of its object)
    // comes in. Subclasses run this first, then add their own reaction.
    virtual void ColliderEntered(engine::Component& collider);
    static bool IsBall(const engine::Component& collider) { return collider.CompareTag(BallTag); }
};
