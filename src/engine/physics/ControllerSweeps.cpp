#include "engine/physics/ControllerSweeps.h"

#include <btBulletCollisionCommon.h>

#include "engine/physics/BulletConversions.h"
#include "engine/physics/PairRules.h"
#include "engine/physics/PhysicsRecords.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// A move along a surface (a capsule walking on the ground) touches it at every point; only a move
// into it is stopped.
constexpr float kGrazing = 1e-3f;

bool IsObstacle(const ColliderRecord& self, const btBroadphaseProxy* proxy) {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const BulletOwner* owner = OwnerOf(object);
    if (!owner || !owner->collider || owner->collider == &self) return false;
    const ColliderRecord& other = *owner->collider;
    if (other.role != ColliderRole::Static && other.role != ColliderRole::Controller) return false;
    if (PairRules::SameHierarchy(self.gameObject, other.gameObject)) return false;
    return PairRules::LayersCollide(self.gameObject->layer, other.gameObject->layer);
}

struct ObstacleSweep final : btCollisionWorld::ConvexResultCallback {
    ObstacleSweep(const ColliderRecord& s, const btVector3& d) : self(s), direction(d) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return IsObstacle(self, proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        const btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal
                                                    : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                                          result.m_hitNormalLocal;
        if (normal.dot(direction) > -kGrazing) return m_closestHitFraction;
        if (result.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        m_closestHitFraction = result.m_hitFraction;
        hit.hit = true;
        hit.fraction = result.m_hitFraction;
        hit.point = FromBullet(result.m_hitPointLocal);
        hit.normal = Vector3::Normalized(FromBullet(normal));
        hit.collider = OwnerOf(result.m_hitCollisionObject)->collider;
        return m_closestHitFraction;
    }
    const ColliderRecord& self;
    btVector3 direction;
    ControllerSweepHit hit;
};

struct ObstacleRay final : btCollisionWorld::RayResultCallback {
    explicit ObstacleRay(const ColliderRecord& s) : self(s) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return IsObstacle(self, proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        if (result.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        m_closestHitFraction = result.m_hitFraction;
        m_collisionObject = result.m_collisionObject;
        const btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal
                                                    : result.m_collisionObject->getWorldTransform().getBasis() *
                                                          result.m_hitNormalLocal;
        hit.hit = true;
        hit.fraction = result.m_hitFraction;
        hit.normal = Vector3::Normalized(FromBullet(normal));
        hit.collider = OwnerOf(result.m_collisionObject)->collider;
        return m_closestHitFraction;
    }
    const ColliderRecord& self;
    ControllerSweepHit hit;
};

struct OverlapCollector final : btCollisionWorld::ContactResultCallback {
    OverlapCollector(const ColliderRecord& s, ControllerOverlap* o, int cap) : self(s), out(o), capacity(cap) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return IsObstacle(self, proxy); }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        if (point.getDistance() >= 0.0f || count >= capacity) return 0;
        const bool selfIsA = a->getCollisionObject() == self.object.get();
        const btCollisionObject* other = selfIsA ? b->getCollisionObject() : a->getCollisionObject();
        // Bullet's normal points from B toward A.
        const Vec3 normal = FromBullet(selfIsA ? point.m_normalWorldOnB : -point.m_normalWorldOnB);
        ColliderRecord* record = OwnerOf(other)->collider;
        const float depth = -point.getDistance();
        for (int i = 0; i < count; ++i) {
            if (out[i].collider != record) continue;
            if (depth > out[i].depth) out[i] = {normal, depth, record};
            return 0;
        }
        out[count++] = {normal, depth, record};
        return 0;
    }
    const ColliderRecord& self;
    ControllerOverlap* out;
    int capacity;
    int count = 0;
};

} // namespace

ControllerSweepHit SweepController(btCollisionWorld& world, const ColliderRecord& self, const Vec3& from, const Vec3& to) {
    const Vec3 motion = to - from;
    if (glm::dot(motion, motion) <= 0.0f) return {};
    ObstacleSweep sweep(self, ToBullet(Vector3::Normalized(motion)));
    const btQuaternion upright = btQuaternion::getIdentity();
    world.convexSweepTest(static_cast<const btConvexShape*>(self.shape.get()), btTransform(upright, ToBullet(from)),
                          btTransform(upright, ToBullet(to)), sweep, 0.0f);
    return sweep.hit;
}

ControllerSweepHit RayToObstacle(btCollisionWorld& world, const ColliderRecord& self, const Vec3& from, const Vec3& to) {
    ObstacleRay ray(self);
    world.rayTest(ToBullet(from), ToBullet(to), ray);
    if (ray.hit.hit) ray.hit.point = from + (to - from) * ray.hit.fraction;
    return ray.hit;
}

int FindControllerOverlaps(btCollisionWorld& world, ColliderRecord& self, const Vec3& centre, ControllerOverlap* out,
                           int capacity) {
    btCollisionObject& object = *self.object;
    const btTransform saved = object.getWorldTransform();
    object.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(centre)));
    OverlapCollector collector(self, out, capacity);
    world.contactTest(&object, collector);
    object.setWorldTransform(saved);
    return collector.count;
}

} // namespace engine
