#pragma once
#include "engine/scene/Component.h"
#include "match/entities/IKTargets.h"

// A stand-in ball the goalkeeper moves to where the real ball will be, so his hands can be aimed at
// the ball's IK points before it gets there.
class BallReference : public engine::Component {
public:
    IKTargets& BallIkTargets() { return _ballIkTargets; }
    const IKTargets& BallIkTargets() const { return _ballIkTargets; }
    void SetBallIkTargets(const IKTargets& targets) { _ballIkTargets = targets; }

private:
    IKTargets _ballIkTargets;
};
