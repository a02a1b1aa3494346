#pragma once
// Sizes and mass properties of the Bullet shapes the colliders make.
#include <btBulletCollisionCommon.h>

namespace engine {

struct BodyRecord;

// Radius of the largest sphere inside the shape.
float InnerRadius(const btCollisionShape& shape);
float Volume(const btCollisionShape& shape);
// Inertia of a body's parts about its origin: each part's own inertia, its share of the mass by
// volume, moved out to where it sits (a compound's own estimate is that of its bounding box).
btVector3 InertiaOf(const BodyRecord& record, float mass);

} // namespace engine
