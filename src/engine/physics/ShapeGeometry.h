#pragma once
// Shape sizes at an object's scale and nearest-point helpers shared by the colliders.
#include <memory>

#include "engine/math/Math.h"

class btCollisionShape;

namespace engine {

struct CapsuleSize {
    float radius = 0.0f;
    float height = 0.0f; // full length, caps included, never below 2 × radius
};

float LargestAbs(const Vec3& v);
float ScaledSphereRadius(float radius, const Vec3& scale);
Vec3 ScaledBoxSize(const Vec3& size, const Vec3& scale);
CapsuleSize ScaledCapsule(float radius, float height, int axis, const Vec3& scale);

std::unique_ptr<btCollisionShape> MakeSphereShape(float radius);
std::unique_ptr<btCollisionShape> MakeBoxShape(const Vec3& size);
std::unique_ptr<btCollisionShape> MakeCapsuleShape(const CapsuleSize& size, int axis);

Vec3 AxisVector(int axis);
Vec3 ClosestPointOnSegment(const Vec3& point, const Vec3& a, const Vec3& b);
// Nearest point of a capsule whose cap centres are a and b.
Vec3 ClosestPointOnCapsule(const Vec3& point, const Vec3& a, const Vec3& b, float radius);

} // namespace engine
