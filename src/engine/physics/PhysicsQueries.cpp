/*
 * Answers ray, shape cast and overlap queries by running Bullet's own world tests with callbacks
 * that turn each hit back into a collider record. Filtering happens in two stages: a coarse test
 * on the whole Bullet object, then an exact one on the collider once the struck child is known.
 * Casts keep the smallest hit fraction and multiply it by the reach to get a distance. The overlap
 * test instead gathers distinct colliders around a probe object that is reused between calls.
 */
#include "engine/physics/PhysicsQueries.h"

#include <algorithm>
#include <btBulletCollisionCommon.h>
#include <cmath>

#include "engine/physics/BulletConversions.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsRecords.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// Holds what the caller asked for and is copied into each callback, so the three kinds of query
// accept colliders by the same rules.
struct QueryFilter {
    std::uint32_t layerMask;
    bool hitTriggers;

    bool Accepts(const ColliderRecord& record) const {
        if (record.role == ColliderRole::Trigger && !hitTriggers) return false;
        const int layer = record.gameObject->layer;
        // The range check comes before the shift because shifting a 32-bit value by a negative
        // amount or by 32 and more is undefined. Layer 2 against the mask 0xFFFFFFFB tests bit
        // value 4, finds it clear and is rejected.
        return layer >= 0 && layer < 32 && (layerMask & (1u << layer)) != 0;
    }
    // Broad test on a Bullet object; a body's parts are tested one by one when struck.
    bool MayAccept(const btBroadphaseProxy* proxy) const {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const BulletOwner* owner = OwnerOf(object);
        if (!owner) return false;
        // The parts of a body may sit on different layers, so a body with parts is let through
        // whole. One without parts has only a placeholder shape, which no query should report.
        return owner->collider ? Accepts(*owner->collider) : !owner->body->parts.empty();
    }
};

// Writes nothing when the caller passed no hit. The rigidbody is null for a collider that belongs
// to no body.
void Fill(RaycastHit* hit, const ColliderRecord& record, const btVector3& point, const btVector3& normal, float distance) {
    if (!hit) return;
    hit->point = FromBullet(point);
    hit->normal = Vector3::Normalized(FromBullet(normal));
    hit->distance = distance;
    hit->collider = record.collider;
    hit->rigidbody = record.body ? record.body->rigidbody : nullptr;
}

struct ClosestRay final : btCollisionWorld::RayResultCallback {
    ClosestRay(QueryFilter f, const btVector3& a, const btVector3& b) : filter(f), from(a), to(b) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.MayAccept(proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        // For a compound shape Bullet puts the child index in m_triangleIndex. With no shape info
        // the index is -1, which PartOf resolves only for a loose collider or a body with a single
        // part.
        const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        const ColliderRecord* part = PartOf(result.m_collisionObject, child);
        // Returning the unchanged fraction leaves the search range as it was, so a rejected
        // collider does not hide what lies behind it: a refused hit at 0.2 still lets one at 0.5
        // win.
        if (!part || !filter.Accepts(*part) || result.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        m_closestHitFraction = result.m_hitFraction;
        m_collisionObject = result.m_collisionObject;
        record = part;
        // A local normal needs only the object's rotation, since a direction is not affected by
        // its position.
        normal = normalInWorldSpace ? result.m_hitNormalLocal
                                    : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        return m_closestHitFraction;
    }
    QueryFilter filter;
    btVector3 from, to, normal{0, 1, 0};
    const ColliderRecord* record = nullptr;
};

struct ClosestSweep final : btCollisionWorld::ConvexResultCallback {
    explicit ClosestSweep(QueryFilter f) : filter(f) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.MayAccept(proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        // A hit at the very start means the shape began inside that collider: not reported.
        if (result.m_hitFraction <= 0.0f) return m_closestHitFraction;
        const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        const ColliderRecord* part = PartOf(result.m_hitCollisionObject, child);
        if (!part || !filter.Accepts(*part) || result.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        m_closestHitFraction = result.m_hitFraction;
        record = part;
        // Used without a transform despite its name: Bullet's convex sweep gives this point in
        // world space, unlike the normal, which may be local.
        point = result.m_hitPointLocal;
        normal = normalInWorldSpace ? result.m_hitNormalLocal
                                    : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        return m_closestHitFraction;
    }
    QueryFilter filter;
    btVector3 point{0, 0, 0}, normal{0, 1, 0};
    const ColliderRecord* record = nullptr;
};

// Bullet calls this once per contact point, so one collider can turn up several times, and so can
// several parts of one body.
struct OverlapCollector final : btCollisionWorld::ContactResultCallback {
    OverlapCollector(QueryFilter f, const btCollisionObject* p, Collider** out, int cap)
        : filter(f), probe(p), results(out), capacity(cap) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.MayAccept(proxy); }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int indexA,
                             const btCollisionObjectWrapper* b, int, int indexB) override {
        // The probe may arrive as either side of the pair; the collider and its child index must
        // come from the other side.
        const bool probeIsA = a->getCollisionObject() == probe;
        const ColliderRecord* part = probeIsA ? PartOf(b->getCollisionObject(), indexB) : PartOf(a->getCollisionObject(), indexA);
        // A positive distance is a gap between the surfaces, so only touching or penetrating
        // colliders count.
        if (!part || !filter.Accepts(*part) || point.getDistance() > 0.0f) return 0;
        if (found >= capacity) return 0;
        // A linear search through the results so far keeps each collider to one entry.
        for (int i = 0; i < found; ++i)
            if (results[i] == part->collider) return 0;
        results[found++] = part->collider;
        return 0;
    }
    QueryFilter filter;
    const btCollisionObject* probe;
    Collider** results;
    int capacity;
    int found = 0;
};

// Unit direction and reach of a cast, or false when there is nothing to cast.
bool CastSpan(const Vec3& direction, float maxDistance, Vec3& unit, float& reach) {
    const float length = glm::length(direction);
    // The comparisons are negated so that NaN is refused too: it fails every greater-than test.
    // This also guards the division below against a zero direction.
    if (!(length > 1e-8f) || !(maxDistance > 0.0f)) return false;
    unit = direction / length;
    // An infinite distance becomes kReach, which keeps the end point finite.
    reach = std::min(maxDistance, PhysicsQueries::kReach);
    return true;
}

// Shared by the sphere and capsule casts. Both ends use the same rotation, so the shape slides
// along the line without turning.
bool Sweep(btCollisionWorld& world, const btConvexShape& shape, const btQuaternion& rotation, const Vec3& centre,
           const Vec3& direction, RaycastHit* hit, float maxDistance, QueryFilter filter) {
    Vec3 unit;
    float reach;
    if (!CastSpan(direction, maxDistance, unit, reach)) return false;
    const btTransform from(rotation, ToBullet(centre));
    const btTransform to(rotation, ToBullet(centre + unit * reach));
    ClosestSweep sweep(filter);
    world.convexSweepTest(&shape, from, to, sweep, 0.0f);
    if (!sweep.record) return false;
    // The distance is how far the shape's centre travelled, not how far away the contact point is.
    // A sphere of radius 0.5 cast straight at a wall 10 away with a reach of 20 stops at fraction
    // 0.475, so 9.5.
    Fill(hit, *sweep.record, sweep.point, sweep.normal, sweep.m_closestHitFraction * reach);
    return true;
}

} // namespace

// The probe keeps a raw pointer to its shape, so the shape is declared first and destroyed last.
// The starting radius does not matter, as OverlapSphere sets it on each call.
PhysicsQueries::PhysicsQueries(btCollisionWorld& world)
    : _world(world), _probeShape(std::make_unique<btSphereShape>(1.0f)), _probe(std::make_unique<btCollisionObject>()) {
    _probe->setCollisionShape(_probeShape.get());
}

// Defined here, where the Bullet types are complete, because the header only forward-declares what
// the unique_ptr members delete.
PhysicsQueries::~PhysicsQueries() = default;

bool PhysicsQueries::Raycast(const Vec3& origin, const Vec3& direction, RaycastHit* hit, float maxDistance,
                             std::uint32_t layerMask, bool hitTriggers) const {
    Vec3 unit;
    float reach;
    if (!CastSpan(direction, maxDistance, unit, reach)) return false;
    const btVector3 from = ToBullet(origin);
    const btVector3 to = ToBullet(origin + unit * reach);
    ClosestRay ray({layerMask, hitTriggers}, from, to);
    _world.rayTest(from, to, ray);
    if (!ray.record) return false;
    const float fraction = ray.m_closestHitFraction;
    // Point and distance come from the same fraction: 0.25 of a 100 reach gives a point a quarter
    // of the way along and a distance of 25.
    Fill(hit, *ray.record, from.lerp(to, fraction), ray.normal, fraction * reach);
    return true;
}

bool PhysicsQueries::SphereCast(const Vec3& origin, float radius, const Vec3& direction, RaycastHit* hit,
                                float maxDistance, std::uint32_t layerMask, bool hitTriggers) const {
    // The floor turns a zero or negative radius into a tiny sphere.
    const btSphereShape sphere(std::max(radius, 1e-4f));
    return Sweep(_world, sphere, btQuaternion::getIdentity(), origin, direction, hit, maxDistance,
                 {layerMask, hitTriggers});
}

bool PhysicsQueries::CapsuleCast(const Vec3& point1, const Vec3& point2, float radius, const Vec3& direction,
                                 RaycastHit* hit, float maxDistance, std::uint32_t layerMask, bool hitTriggers) const {
    const Vec3 axis = point2 - point1;
    const float length = glm::length(axis);
    // Bullet takes the height between the cap centres, without the caps: centres 1 apart with
    // radius 0.5 make a capsule 2 tall.
    const btCapsuleShape capsule(std::max(radius, 1e-4f), length);
    // Bullet's capsule runs along y; turn it onto the segment between the two cap centres.
    const Quat turn = length > 1e-6f ? Quaternion::FromToRotation(Vector3::up, axis / length) : Quaternion::identity;
    // The capsule's origin is its middle, hence the midpoint of the two centres.
    return Sweep(_world, capsule, ToBullet(turn), 0.5f * (point1 + point2), direction, hit, maxDistance,
                 {layerMask, hitTriggers});
}

// Not const, because it resizes and moves the shared probe; two calls must not run at the same
// time on one object.
int PhysicsQueries::OverlapSphere(const Vec3& centre, float radius, Collider** results, int capacity,
                                  std::uint32_t layerMask, bool hitTriggers) {
    _probeShape->setUnscaledRadius(std::max(radius, 1e-4f));
    _probe->setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(centre)));
    // A negative capacity is treated as zero, so nothing is written and the count is 0.
    OverlapCollector collector({layerMask, hitTriggers}, _probe.get(), results, std::max(capacity, 0));
    // The probe is passed in directly and need not be added to the world, so casts do not meet it.
    _world.contactTest(_probe.get(), collector);
    return collector.found;
}

} // namespace engine
