#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A capsule along one axis of the object (0 x, 1 y, 2 z); `height` is the full length, caps included.
class CapsuleCollider final : public Collider {
public:
    float radius() const { return _radius; }
    void SetRadius(float value);
    float height() const { return _height; }
    void SetHeight(float value);
    int direction() const { return _direction; }
    void SetDirection(int axis);

    Vec3 ClosestPoint(const Vec3& position) const override;
    std::unique_ptr<btCollisionShape> CreateShape(const Vec3& scale) const override;

private:
    float _radius = 0.5f;
    float _height = 2.0f;
    int _direction = 1;
};

} // namespace engine
