/*
 * Keeps a box's size, passes real changes on through ShapeChanged, and answers nearest-point
 * queries from the Transform rather than from the Bullet shape.
 */
#include "engine/physics/BoxCollider.h"

#include <btBulletCollisionCommon.h>

#include "engine/physics/ShapeGeometry.h"
#include "engine/scene/Transform.h"

namespace engine {

void BoxCollider::SetSize(const Vec3& value) {
    if (_size == value) return;
    _size = value;
    ShapeChanged();
}

Vec3 BoxCollider::ClosestPoint(const Vec3& position) const {
    const Transform& t = transform();
    // In the object's own (scaled) frame the box is axis-aligned around its center.
    const Vec3 local = t.InverseTransformPoint(position) - center();
    // abs keeps -half <= half for a negative size, as clamp needs; size (2, 2, 2) turns local (3,
    // 0, 0) into (1, 0, 0).
    const Vec3 half = 0.5f * glm::abs(_size);
    const Vec3 clamped = glm::clamp(local, -half, half);
    if (clamped == local) return position;
    return t.TransformPoint(clamped + center());
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(const Vec3& scale) const {
    return MakeBoxShape(ScaledBoxSize(_size, scale));
}

} // namespace engine
