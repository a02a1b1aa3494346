/*
 * Works out collider sizes at an object's scale, builds Bullet shapes from sizes and finds nearest
 * points on segments and capsules. The Scaled functions remove signs and enforce a minimum size,
 * while the Make functions use what they are given, so callers scale first and build afterwards.
 */
#include "engine/physics/ShapeGeometry.h"

#include <algorithm>
#include <btBulletCollisionCommon.h>
#include <cmath>

namespace engine {
namespace {
// Bullet keeps a thin skin around boxes; a thin volume (a goal-line strip) keeps a skin thinner than
// itself so its outside stays where it was placed.
constexpr float kBoxMargin = 0.04f;
// Lower limit for scaled sizes, so a zero scale still gives a shape with some extent.
constexpr float kSmallest = 1e-4f;
} // namespace

float LargestAbs(const Vec3& v) { return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)}); }

float ScaledSphereRadius(float radius, const Vec3& scale) {
    // The sign of a mirrored axis is ignored: radius 0.5 at scale (1, -3, 2) gives 1.5.
    return std::max(kSmallest, std::abs(radius) * LargestAbs(scale));
}

Vec3 ScaledBoxSize(const Vec3& size, const Vec3& scale) {
    return glm::max(glm::abs(size * scale), Vec3(kSmallest));
}

CapsuleSize ScaledCapsule(float radius, float height, int axis, const Vec3& scale) {
    const Vec3 s = glm::abs(scale);
    // Clamped because it indexes s below.
    const int a = std::clamp(axis, 0, 2);
    float across = 0.0f;
    for (int i = 0; i < 3; ++i)
        if (i != a) across = std::max(across, s[i]);
    CapsuleSize out;
    out.radius = std::max(kSmallest, std::abs(radius) * across);
    // The caps alone take up two radii. Radius 0.5 and height 2 along y at scale (3, 1, 1) give
    // radius 1.5 and height max(3, 2) = 3, which is a sphere.
    out.height = std::max(2.0f * out.radius, std::abs(height) * s[a]);
    return out;
}

std::unique_ptr<btCollisionShape> MakeSphereShape(float radius) { return std::make_unique<btSphereShape>(radius); }

std::unique_ptr<btCollisionShape> MakeBoxShape(const Vec3& size) {
    const Vec3 half = 0.5f * size;
    auto box = std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z));
    const float smallest = std::min({half.x, half.y, half.z});
    // A box 0.1 thick has a smallest half extent of 0.05 and gets a margin of 0.025; from 0.08
    // upwards kBoxMargin applies.
    box->setMargin(std::min(kBoxMargin, 0.5f * smallest));
    return box;
}

std::unique_ptr<btCollisionShape> MakeCapsuleShape(const CapsuleSize& size, int axis) {
    // Bullet's capsule height runs between the cap centres, so height 2 with radius 0.5 passes 1.
    const float cylinder = std::max(0.0f, size.height - 2.0f * size.radius);
    switch (axis) {
    case 0: return std::make_unique<btCapsuleShapeX>(size.radius, cylinder);
    case 2: return std::make_unique<btCapsuleShapeZ>(size.radius, cylinder);
    default: return std::make_unique<btCapsuleShape>(size.radius, cylinder);
    }
}

Vec3 AxisVector(int axis) {
    switch (axis) {
    case 0: return Vector3::right;
    case 2: return Vector3::forward;
    default: return Vector3::up;
    }
}

Vec3 ClosestPointOnSegment(const Vec3& point, const Vec3& a, const Vec3& b) {
    const Vec3 ab = b - a;
    const float lengthSq = glm::dot(ab, ab);
    // Both ends coincide, as in a capsule that is just a sphere; dividing by lengthSq would fail.
    if (lengthSq <= 0.0f) return a;
    const float t = std::clamp(glm::dot(point - a, ab) / lengthSq, 0.0f, 1.0f);
    return a + t * ab;
}

Vec3 ClosestPointOnCapsule(const Vec3& point, const Vec3& a, const Vec3& b, float radius) {
    const Vec3 axisPoint = ClosestPointOnSegment(point, a, b);
    const Vec3 offset = point - axisPoint;
    const float distance = glm::length(offset);
    // Points inside come back unchanged, which also keeps a zero distance out of the division
    // below.
    if (distance <= radius) return point;
    return axisPoint + offset * (radius / distance);
}

} // namespace engine
