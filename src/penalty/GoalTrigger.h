#pragma once
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace penalty {

// The volume inside the shoot-out's net. The ball (a collider tagged "Ball") coming in raises
// OnCollidedWithBall, after which the volume switches its object off, so one shot scores at most
// once; the shoot-out switches it on again for the next kick.
class GoalTrigger : public engine::Component {
public:
    static inline const char* const BallTag = "Ball";

    engine::Event<> OnCollidedWithBall;

    void OnTriggerEnter(engine::Collider& other) override;
};

} // namespace penalty
