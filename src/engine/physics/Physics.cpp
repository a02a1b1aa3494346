/*
 * Forwards the scene-wide settings and queries to the single PhysicsWorld and its query object.
 * The only state held here is the default for whether queries see triggers; every query settles
 * its trigger option against that default before passing it on as a plain bool. Layer pairs are
 * kept by PairRules, and a real change to them is followed by a refresh in the world.
 */
#include "engine/physics/Physics.h"

#include <array>

#include "engine/physics/PairRules.h"
#include "engine/physics/PhysicsQueries.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

// Returns a reference to one function-local flag, so the getter, the setter and ResolveTriggers
// all share it. It starts out true.
bool& HitTriggers() {
    static bool hit = true;
    return hit;
}

// The default is read at the moment of the query, so changing it affects the next UseGlobal query,
// while Ignore and Collide override it.
bool ResolveTriggers(QueryTriggerInteraction triggers) {
    switch (triggers) {
    case QueryTriggerInteraction::Ignore: return false;
    case QueryTriggerInteraction::Collide: return true;
    case QueryTriggerInteraction::UseGlobal: break;
    }
    return HitTriggers();
}

PhysicsQueries& Queries() { return PhysicsWorld::Instance().queries(); }

} // namespace

Vec3 Physics::gravity() { return PhysicsWorld::Instance().gravity(); }
void Physics::SetGravity(const Vec3& value) { PhysicsWorld::Instance().SetGravity(value); }
bool Physics::queriesHitTriggers() { return HitTriggers(); }
void Physics::SetQueriesHitTriggers(bool value) { HitTriggers() = value; }
float Physics::bounceThreshold() { return PhysicsWorld::Instance().bounceThreshold(); }
void Physics::SetBounceThreshold(float value) { PhysicsWorld::Instance().SetBounceThreshold(value); }

bool Physics::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, std::uint32_t layerMask,
                      QueryTriggerInteraction triggers) {
    // The null hit asks for a plain yes or no; the query then skips filling in the details.
    return Queries().Raycast(origin, direction, nullptr, maxDistance, layerMask, ResolveTriggers(triggers));
}

bool Physics::Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance,
                      std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    return Queries().Raycast(origin, direction, &hit, maxDistance, layerMask, ResolveTriggers(triggers));
}

bool Physics::SphereCast(const Vec3& origin, float radius, const Vec3& direction, RaycastHit& hit, float maxDistance,
                         std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    return Queries().SphereCast(origin, radius, direction, &hit, maxDistance, layerMask, ResolveTriggers(triggers));
}

bool Physics::CapsuleCast(const Vec3& point1, const Vec3& point2, float radius, const Vec3& direction,
                          RaycastHit& hit, float maxDistance, std::uint32_t layerMask,
                          QueryTriggerInteraction triggers) {
    return Queries().CapsuleCast(point1, point2, radius, direction, &hit, maxDistance, layerMask,
                                 ResolveTriggers(triggers));
}

int Physics::OverlapSphereNonAlloc(const Vec3& centre, float radius, Collider** results, int capacity,
                                   std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    return Queries().OverlapSphere(centre, radius, results, capacity, layerMask, ResolveTriggers(triggers));
}

std::vector<Collider*> Physics::OverlapSphere(const Vec3& centre, float radius, std::uint32_t layerMask,
                                              QueryTriggerInteraction triggers) {
    // The buffer bounds the result: at most 256 colliders come back, however many overlap. Callers
    // that need more can pass their own array to OverlapSphereNonAlloc.
    std::array<Collider*, 256> found{};
    const int count = OverlapSphereNonAlloc(centre, radius, found.data(), static_cast<int>(found.size()), layerMask,
                                            triggers);
    // A count of zero makes both iterators equal and gives an empty vector.
    return {found.begin(), found.begin() + count};
}

// Room for a single collider is enough, since one accepted overlap already decides the answer.
bool Physics::CheckSphere(const Vec3& centre, float radius, std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    Collider* first = nullptr;
    return OverlapSphereNonAlloc(centre, radius, &first, 1, layerMask, triggers) > 0;
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    // Leaves early when the pair is already in the wanted state, sparing the refresh. With ignore
    // true and layers that already pass through each other, both sides are false and nothing is
    // done.
    if (PairRules::LayersCollide(layer1, layer2) == !ignore) return;
    PairRules::IgnoreLayerCollision(layer1, layer2, ignore);
    // Must follow the rule change, so that the refresh works from the new layer table.
    PhysicsWorld::Instance().RefreshPairs();
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) { return !PairRules::LayersCollide(layer1, layer2); }

void Physics::SyncTransforms() { PhysicsWorld::Instance().SyncTransforms(); }

} // namespace engine
