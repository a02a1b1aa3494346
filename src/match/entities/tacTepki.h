#pragma once
#include "match/entities/BTrigger.h"

// A volume that pops the match ball up as it comes in: one upward impulse of `LiftImpulse` (N·s).
class tacTepki : public BTrigger {
public:
    static constexpr float LiftImpulse = 4.0f;

protected:
    void ColliderEntered(engine::Component& collider) override;
};
