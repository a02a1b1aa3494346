/*
 * Keeps a capsule's radius, height and axis, and sends them through ScaledCapsule for both the
 * Bullet shape and nearest-point queries, so the two agree on dimensions at equal scale.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <btBulletCollisionCommon.h>

#include "engine/physics/ShapeGeometry.h"
#include "engine/scene/Transform.h"

namespace engine {

void CapsuleCollider::SetRadius(float value) {
    if (_radius == value) return;
    _radius = value;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float value) {
    if (_height == value) return;
    _height = value;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    // Clamped before the comparison, so passing 5 to a z capsule compares 2 with 2 and rebuilds
    // nothing.
    axis = std::clamp(axis, 0, 2);
    if (_direction == axis) return;
    _direction = axis;
    ShapeChanged();
}

Vec3 CapsuleCollider::ClosestPoint(const Vec3& position) const {
    const Transform& t = transform();
    const CapsuleSize size = ScaledCapsule(_radius, _height, _direction, t.lossyScale());
    const Vec3 centre = t.TransformPoint(center());
    const Vec3 axis = t.rotation() * AxisVector(_direction);
    // Distance from the centre to each cap's centre: height 2 and radius 0.5 give 0.5.
    const float half = 0.5f * size.height - size.radius;
    return ClosestPointOnCapsule(position, centre - axis * half, centre + axis * half, size.radius);
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(const Vec3& scale) const {
    return MakeCapsuleShape(ScaledCapsule(_radius, _height, _direction, scale), _direction);
}

} // namespace engine
