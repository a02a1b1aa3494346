#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A sphere; its radius grows with the largest axis of the object's scale.
class SphereCollider final : public Collider {
public:
    float radius() const { return _radius; }
    void SetRadius(float value);

    Vec3 ClosestPoint(const Vec3& position) const override;
    std::unique_ptr<btCollisionShape> CreateShape(const Vec3& scale) const override;

private:
    float _radius = 0.5f;
};

} // namespace engine
