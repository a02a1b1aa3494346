#pragma once
#include "match/entities/BTrigger.h"

// The stopper in front of the keeper's pass ("PasEngelle"), switched on by Ball::kaleciPasi. Once on,
// it catches the ball the first time the ball comes in (killing its motion) or, untouched, switches
// itself off after `StandTime` seconds of scaled time. Either way it is off again until the next pass.
class ballEngelle : public BTrigger {
public:
    static constexpr float StandTime = 3.0f; // seconds

    float waitTime = StandTime; // seconds left before the stopper gives up

    void Update() override;

protected:
    void ColliderEntered(engine::Component& collider) override;
};
