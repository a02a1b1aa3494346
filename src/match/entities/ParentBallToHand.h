#pragma once
#include "engine/scene/Component.h"

namespace engine {
class Transform;
}

// Keeps a ball glued to a hand: every frame the ball takes the hand's position and rotation.
class ParentBallToHand : public engine::Component {
public:
    engine::Transform* BallTransform() const { return _ball; }
    void SetBall(engine::Transform* ball) { _ball = ball; }
    engine::Transform* Hand() const { return _hand; }
    void SetHand(engine::Transform* hand) { _hand = hand; }

    void Update() override;

private:
    engine::Transform* _ball = nullptr;
    engine::Transform* _hand = nullptr;
};
