#pragma once
#include <vector>

#include "engine/math/Math.h"

class btCollisionWorld;

namespace engine {

struct ColliderRecord;

struct ControllerSweepHit {
    bool hit = false;
    float fraction = 1.0f;
    Vec3 point{0, 0, 0};
    Vec3 normal{0, 1, 0}; // out of the struck surface, toward the capsule
    ColliderRecord* collider = nullptr;
};

struct ControllerOverlap {
    Vec3 normal{0, 1, 0}; // the way out
    float depth = 0.0f;
    ColliderRecord* collider = nullptr;
};

// What stops a character controller: static colliders and other controllers, never its own object's
// parents or children, and only layers that collide with its own.
// The first obstacle a straight move of the capsule from `from` to `to` (capsule centres) runs into.
// Surfaces the move only grazes or leaves are passed by, so a capsule standing on the ground can walk.
ControllerSweepHit SweepController(btCollisionWorld& world, const std::vector<ColliderRecord*>& controllers,
                                   const ColliderRecord& self, const Vec3& from, const Vec3& to);
// The first static collider a ray from `from` to `to` meets; `hit.fraction` is along the ray.
ControllerSweepHit RayToObstacle(btCollisionWorld& world, const ColliderRecord& self, const Vec3& from, const Vec3& to);
// The obstacles the capsule would overlap with its centre at `centre`, each once with its deepest
// overlap; returns how many were written to `out`.
// Overlaps no deeper than `skinWidth` with what lies under the capsule are left out.
int FindControllerOverlaps(btCollisionWorld& world, const std::vector<ColliderRecord*>& controllers,
                           ColliderRecord& self, const Vec3& centre, float skinWidth, ControllerOverlap* out,
                           int capacity);

} // namespace engine
