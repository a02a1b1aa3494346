#pragma once
#include <cstdint>
#include <memory>

#include "engine/math/Math.h"

class btCollisionWorld;
class btCollisionObject;
class btSphereShape;

namespace engine {

class Collider;
struct RaycastHit;

// Rays, shape casts and overlap tests against the colliders in the world. A collider passes when its
// object's layer is in the mask, and a trigger only when triggers are asked for. A cast does not
// report a collider it starts inside of. Distances are capped at kReach.
class PhysicsQueries {
public:
    static constexpr float kReach = 10000.0f;

    explicit PhysicsQueries(btCollisionWorld& world);
    ~PhysicsQueries();

    bool Raycast(const Vec3& origin, const Vec3& direction, RaycastHit* hit, float maxDistance,
                 std::uint32_t layerMask, bool hitTriggers) const;
    bool SphereCast(const Vec3& origin, float radius, const Vec3& direction, RaycastHit* hit, float maxDistance,
                    std::uint32_t layerMask, bool hitTriggers) const;
    bool CapsuleCast(const Vec3& point1, const Vec3& point2, float radius, const Vec3& direction, RaycastHit* hit,
                     float maxDistance, std::uint32_t layerMask, bool hitTriggers) const;
    // Colliders overlapping the sphere, each once, written to `results` up to `capacity`; returns how
    // many were written.
    int OverlapSphere(const Vec3& centre, float radius, Collider** results, int capacity, std::uint32_t layerMask,
                      bool hitTriggers);

private:
    btCollisionWorld& _world;
    std::unique_ptr<btSphereShape> _probeShape;
    std::unique_ptr<btCollisionObject> _probe;
};

} // namespace engine
