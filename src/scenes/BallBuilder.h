#pragma once

namespace engine {
class GameObject;
class Transform;
} // namespace engine

class Ball;
struct IKTargets;

// The match ball on its kick-off spot: tag "Ball" on its own layer, a sphere body of the match ball's
// size and weight, the six IK points around it, its trail and the spinning model. The ball's fixed
// receivers and player lists are filled in once the players exist.
class BallBuilder {
public:
    static Ball* Build(engine::GameObject* ballStopper);
    // Six points one ball radius from `around`'s origin: behind, below, in front, left, right, above.
    static IKTargets BuildIkTargets(engine::Transform& around);
};
