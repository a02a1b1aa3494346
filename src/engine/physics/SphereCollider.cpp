/*
 * Gives a sphere collider its Bullet shape and its nearest-point query, both sized through
 * ScaledSphereRadius so that they agree at any scale.
 */
#include "engine/physics/SphereCollider.h"

#include <btBulletCollisionCommon.h>

#include "engine/physics/ShapeGeometry.h"
#include "engine/scene/Transform.h"

namespace engine {

void SphereCollider::SetRadius(float value) {
    if (_radius == value) return;
    _radius = value;
    ShapeChanged();
}

Vec3 SphereCollider::ClosestPoint(const Vec3& position) const {
    const Transform& t = transform();
    const Vec3 centre = t.TransformPoint(center());
    const float r = ScaledSphereRadius(_radius, t.lossyScale());
    const Vec3 offset = position - centre;
    const float distance = glm::length(offset);
    // r is always above zero, so a position exactly at the centre returns here and never reaches
    // the division.
    if (distance <= r) return position;
    return centre + offset * (r / distance);
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(const Vec3& scale) const {
    return MakeSphereShape(ScaledSphereRadius(_radius, scale));
}

} // namespace engine
