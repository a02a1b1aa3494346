#pragma once
#include "engine/math/Math.h"

namespace engine {
class Transform;
}

// The four corners of a goal mouth: the feet of the posts and the ends of the bar.
class GoalMouth {
public:
    GoalMouth() = default;
    GoalMouth(engine::Transform* bottomLeft, engine::Transform* bottomRight, engine::Transform* topLeft,
              engine::Transform* topRight)
        : _pointBottomLeft(bottomLeft), _pointBottomRight(bottomRight), _pointTopLeft(topLeft),
          _pointTopRight(topRight) {}

    engine::Transform* PointBottomLeft() const { return _pointBottomLeft; }
    engine::Transform* PointBottomRight() const { return _pointBottomRight; }
    engine::Transform* PointTopLeft() const { return _pointTopLeft; }
    engine::Transform* PointTopRight() const { return _pointTopRight; }

    // Whether `position`, seen in the goal's frame `goal`, lies strictly between the posts and strictly
    // between the ground and the bar (a shot there is on target); false while a corner is missing.
    bool Contains(const engine::Transform& goal, const engine::Vec3& position) const;

private:
    engine::Transform* _pointBottomLeft = nullptr;
    engine::Transform* _pointBottomRight = nullptr;
    engine::Transform* _pointTopLeft = nullptr;
    engine::Transform* _pointTopRight = nullptr;
};
