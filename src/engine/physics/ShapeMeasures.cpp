/*
 * Measures Bullet's sphere, box and capsule shapes and works out a body's inertia from its parts.
 * The shape type is read before each cast because static_cast checks nothing; other types get a
 * fixed fallback. InertiaOf uses Volume to share the mass among the parts.
 */
#include "engine/physics/ShapeMeasures.h"

#include <algorithm>

#include "engine/physics/PhysicsRecords.h"

namespace engine {

float InnerRadius(const btCollisionShape& shape) {
    switch (shape.getShapeType()) {
    case SPHERE_SHAPE_PROXYTYPE: return static_cast<const btSphereShape&>(shape).getRadius();
    case BOX_SHAPE_PROXYTYPE: {
        const btVector3 half = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
        return std::min({half.x(), half.y(), half.z()});
    }
    case CAPSULE_SHAPE_PROXYTYPE: return static_cast<const btCapsuleShape&>(shape).getRadius();
    default: return 0.05f;
    }
}

float Volume(const btCollisionShape& shape) {
    constexpr float kPi = 3.14159265f;
    switch (shape.getShapeType()) {
    case SPHERE_SHAPE_PROXYTYPE: {
        const float r = static_cast<const btSphereShape&>(shape).getRadius();
        return 4.0f / 3.0f * kPi * r * r * r;
    }
    case BOX_SHAPE_PROXYTYPE: {
        const btVector3 half = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
        return 8.0f * half.x() * half.y() * half.z();
    }
    case CAPSULE_SHAPE_PROXYTYPE: {
        const auto& capsule = static_cast<const btCapsuleShape&>(shape);
        const float r = capsule.getRadius();
        // getHalfHeight covers the cylinder only, and the two caps make one full sphere. Radius
        // 0.5 and half height 0.5 give about 0.785 + 0.524 = 1.309.
        return kPi * r * r * (2.0f * capsule.getHalfHeight()) + 4.0f / 3.0f * kPi * r * r * r;
    }
    default: return 0.0f;
    }
}

btVector3 InertiaOf(const BodyRecord& record, float mass) {
    // A body without parts gets the inertia of a solid unit cube, so it never ends up with zero
    // for a positive mass.
    if (record.parts.empty()) return btVector3(1, 1, 1) * (mass / 6.0f);
    float total = 0.0f;
    for (const ColliderRecord* part : record.parts) total += Volume(*part->shape);
    btVector3 inertia(0, 0, 0);
    for (const ColliderRecord* part : record.parts) {
        // Mass 10 over volumes 1 and 3 splits into 2.5 and 7.5. Without any volume the parts share
        // equally, which avoids dividing by zero.
        const float share = total > 0.0f ? mass * Volume(*part->shape) / total
                                         : mass / static_cast<float>(record.parts.size());
        btVector3 own;
        part->shape->calculateLocalInertia(share, own);
        const btVector3 d = part->bodyLocal.getOrigin();
        // The parallel-axis rule: a share of 2 sitting at (3, 0, 0) adds (0, 18, 18).
        inertia += own + share * btVector3(d.y() * d.y() + d.z() * d.z(), d.x() * d.x() + d.z() * d.z(),
                                           d.x() * d.x() + d.y() * d.y());
    }
    return inertia;
}

} // namespace engine
