#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Math.h"
#include "engine/physics/PhysicsEnums.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

// Scene-wide physics settings and queries. Layer masks have one bit per layer (LayerMask::GetMask);
// by default queries skip the "Ignore Raycast" layer and report trigger volumes. A cast that starts
// inside a collider does not report it. Queries see the simulation as of the last physics step and
// the last registrations; call SyncTransforms first to include transforms moved since.
class Physics {
public:
    static constexpr std::uint32_t kIgnoreRaycastLayer = 2;
    static constexpr std::uint32_t DefaultRaycastLayers = ~(1u << kIgnoreRaycastLayer);
    static constexpr std::uint32_t AllLayers = 0xFFFFFFFFu;

    static Vec3 gravity();
    static void SetGravity(const Vec3& value);
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool value);
    // Approach speed (m/s) below which contacts do not bounce.
    static float bounceThreshold();
    static void SetBounceThreshold(float value);

    static bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance = Mathf::Infinity,
                        std::uint32_t layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                        std::uint32_t layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool SphereCast(const Vec3& origin, float radius, const Vec3& direction, RaycastHit& hit,
                           float maxDistance = Mathf::Infinity, std::uint32_t layerMask = DefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // A capsule with cap centres point1 and point2.
    static bool CapsuleCast(const Vec3& point1, const Vec3& point2, float radius, const Vec3& direction,
                            RaycastHit& hit, float maxDistance = Mathf::Infinity,
                            std::uint32_t layerMask = DefaultRaycastLayers,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Writes the colliders overlapping the sphere to `results` (each once) and returns how many.
    static int OverlapSphereNonAlloc(const Vec3& centre, float radius, Collider** results, int capacity,
                                     std::uint32_t layerMask = AllLayers,
                                     QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<Collider*> OverlapSphere(const Vec3& centre, float radius, std::uint32_t layerMask = AllLayers,
                                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool CheckSphere(const Vec3& centre, float radius, std::uint32_t layerMask = AllLayers,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Objects on these two layers pass through each other (and through each other's triggers).
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    static void SyncTransforms();
};

} // namespace engine
