/*
 * Answers geometric questions for a character controller's capsule: what a straight move hits
 * first, what a ray meets, and what the capsule overlaps at a given place. Static colliders are
 * found through Bullet queries, whose callback structs filter candidates and keep the best
 * results. Other controllers come from the caller's list and are mostly handled by direct
 * arithmetic on upright capsules, with results merged into the same hit or overlap form. Capsules
 * are taken as upright throughout, with no rotation. Nothing is kept between calls, but
 * FindControllerOverlaps moves the controller's Bullet object for the length of its query.
 */
#include "engine/physics/ControllerSweeps.h"

#include <algorithm>
#include <btBulletCollisionCommon.h>
#include <cmath>

#include "engine/physics/BulletConversions.h"
#include "engine/physics/PairRules.h"
#include "engine/physics/PhysicsRecords.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// A move along a surface (a capsule walking on the ground) touches it at every point; only a move
// into it is stopped.
constexpr float kGrazing = 1e-3f;
// Bullet widens static bounds by its contact threshold (2 cm); a ledge lower than this is walked over.
constexpr float kGroundSlack = 0.025f;

// The ground a capsule stands on (bounds no higher than `floor`, a little above the capsule's
// bottom) cannot stop a move that does not go down; skipping it spares an exact test per move.
bool BelowTheCapsule(const btBroadphaseProxy* proxy, float floor) { return proxy->m_aabbMax.y() <= floor; }

// Hierarchy is checked as well as identity, so other colliders on the same object, its ancestors
// or its descendants do not block it either.
bool MayStop(const ColliderRecord& self, const ColliderRecord& other) {
    if (&other == &self) return false;
    if (PairRules::SameHierarchy(self.gameObject, other.gameObject)) return false;
    return PairRules::LayersCollide(self.gameObject->layer, other.gameObject->layer);
}

// Static colliders come from Bullet's broad phase; controllers are handled by the upright-capsule
// arithmetic below.
bool IsStaticObstacle(const ColliderRecord& self, const btBroadphaseProxy* proxy) {
    // Bullet keeps the collision object in the proxy's client pointer. Objects owned by a body
    // have no collider in their owner entry, so bodies never count as obstacles here.
    const BulletOwner* owner = OwnerOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return owner && owner->collider && owner->collider->role == ColliderRole::Static && MayStop(self, *owner->collider);
}

// An upright capsule: the segment between its cap centres and its radius.
struct Upright {
    Vec3 centre;
    float halfSegment;
    float radius;
    // These are the heights of the cap centres, not of the capsule's ends; those lie one radius
    // further out.
    float low() const { return centre.y - halfSegment; }
    float high() const { return centre.y + halfSegment; }
};

// Takes the centre separately, so a capsule can be examined where it is not standing yet. The
// record's shape must be a btCapsuleShape, as the cast is unchecked; its half height covers the
// straight part without the caps.
Upright UprightOf(const ColliderRecord& record, const Vec3& centre) {
    const auto& capsule = static_cast<const btCapsuleShape&>(*record.shape);
    return {centre, capsule.getHalfHeight(), capsule.getRadius()};
}

Upright UprightOf(const ColliderRecord& record) {
    return UprightOf(record, FromBullet(record.object->getWorldTransform().getOrigin()));
}

bool SegmentsOverlapVertically(const Upright& a, const Upright& b) { return a.low() <= b.high() && b.low() <= a.high(); }

// The capsule meets `other` when its horizontal distance falls to the sum of the radii; the upright
// segments overlap in height along the whole move, so that is the whole test.
bool SweepAgainstUpright(const Upright& mover, const Vec3& motion, const Upright& other, float& fraction, Vec3& normal) {
    // Seen from above, with world z in the second component, this solves |start + velocity * t| =
    // reach for t. For start (-3, 0), motion (4, 0) and reach 1: a = 16, b = -24, c = 8, the
    // discriminant is 64 and t = (24 - 8) / 32 = 0.5. The mover is then at (-1, 0), so the normal
    // is (-1, 0, 0).
    const Vec2 start(mover.centre.x - other.centre.x, mover.centre.z - other.centre.z);
    const Vec2 velocity(motion.x, motion.z);
    const float reach = mover.radius + other.radius;
    const float c = glm::dot(start, start) - reach * reach;
    const float b = 2.0f * glm::dot(start, velocity);
    if (c <= 0.0f) { // already touching or inside
        const float distance = std::sqrt(glm::dot(start, start));
        // With the axes nearly on one line there is no sideways direction to give as the normal,
        // and dividing by the distance would blow up.
        if (distance < 1e-6f) return false;
        // Reported at fraction 0 even if the move leads away; SweepController then drops it by
        // comparing normal and direction.
        fraction = 0.0f;
        normal = {start.x / distance, 0.0f, start.y / distance};
        return true;
    }
    const float a = glm::dot(velocity, velocity);
    // A purely vertical move has a = 0, which must not reach the division below. A non-negative b
    // means the horizontal distance is not shrinking at the start, so it will not shrink later
    // either.
    if (a <= 0.0f || b >= 0.0f) return false; // not closing in
    const float discriminant = b * b - 4.0f * a * c;
    if (discriminant < 0.0f) return false;
    // The smaller root is the moment of first contact; the larger one would be where the mover
    // leaves on the far side.
    const float t = (-b - std::sqrt(discriminant)) / (2.0f * a);
    if (t < 0.0f || t > 1.0f) return false;
    const Vec2 at = start + velocity * t;
    fraction = t;
    normal = Vector3::Normalized({at.x, 0.0f, at.y});
    return true;
}

// Keeps the nearest static hit that the move really runs into. The direction must have unit
// length, since the grazing limit is compared with a plain dot product.
struct StaticSweep final : btCollisionWorld::ConvexResultCallback {
    StaticSweep(const ColliderRecord& s, const btVector3& d, float f) : self(s), direction(d), floor(f) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        // Low obstacles are skipped only for level or rising moves. A move that goes down must
        // still be able to land on them.
        return IsStaticObstacle(self, proxy) && !(direction.y() >= 0.0f && BelowTheCapsule(proxy, floor));
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        const btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal
                                                    : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                                          result.m_hitNormalLocal;
        // Walking along (1, 0, 0) on a floor with normal (0, 1, 0) gives 0 and is passed by; a
        // wall with normal (-1, 0, 0) gives -1 and counts. Returning the unchanged fraction keeps
        // the search open for obstacles further along.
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
    float floor;
    ControllerSweepHit hit;
};

// Keeps the nearest static hit, without the grazing and ground rules of the sweep. The hit point
// is left for RayToObstacle to fill in.
struct StaticRay final : btCollisionWorld::RayResultCallback {
    explicit StaticRay(const ColliderRecord& s) : self(s) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return IsStaticObstacle(self, proxy); }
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

// Collects overlaps into the caller's array, which must have room for `capacity` entries, with one
// entry per collider.
struct StaticOverlaps final : btCollisionWorld::ContactResultCallback {
    StaticOverlaps(const ColliderRecord& s, ControllerOverlap* o, int cap, float f)
        : self(s), out(o), capacity(cap), floor(f) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        // There is no direction of travel here, so low ground is always left out.
        return IsStaticObstacle(self, proxy) && !BelowTheCapsule(proxy, floor);
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        // Bullet also reports points that are merely near; only a negative distance is a real
        // overlap.
        if (point.getDistance() >= 0.0f || count >= capacity) return 0;
        // The capsule can arrive as either side of the pair, and the normal has to point toward it
        // in both cases.
        const bool selfIsA = a->getCollisionObject() == self.object.get();
        const btCollisionObject* other = selfIsA ? b->getCollisionObject() : a->getCollisionObject();
        // Bullet's normal points from B toward A.
        const Vec3 normal = FromBullet(selfIsA ? point.m_normalWorldOnB : -point.m_normalWorldOnB);
        ColliderRecord* record = OwnerOf(other)->collider;
        const float depth = -point.getDistance();
        for (int i = 0; i < count; ++i) {
            if (out[i].collider != record) continue;
            // Several points on one collider share an entry. Depths 0.02 and then 0.05 leave 0.05,
            // together with the normal of that deeper point.
            if (depth > out[i].depth) out[i] = {normal, depth, record};
            return 0;
        }
        out[count++] = {normal, depth, record};
        return 0;
    }
    const ColliderRecord& self;
    ControllerOverlap* out;
    int capacity;
    float floor;
    int count = 0;
};

// With the centre at height 1, a half segment of 0.5 and a radius of 0.3, the bottom is at 0.2.
float CapsuleBottom(const ColliderRecord& self, const Vec3& centre) {
    const Upright capsule = UprightOf(self, centre);
    return capsule.low() - capsule.radius;
}

} // namespace

ControllerSweepHit SweepController(btCollisionWorld& world, const std::vector<ColliderRecord*>& controllers,
                                   const ColliderRecord& self, const Vec3& from, const Vec3& to) {
    const Vec3 motion = to - from;
    // A move of no length has no direction to normalize, so it reports no hit.
    if (glm::dot(motion, motion) <= 0.0f) return {};
    const Vec3 direction = Vector3::Normalized(motion);
    StaticSweep sweep(self, ToBullet(direction), CapsuleBottom(self, from) + kGroundSlack);
    const btQuaternion upright = btQuaternion::getIdentity();
    world.convexSweepTest(static_cast<const btConvexShape*>(self.shape.get()), btTransform(upright, ToBullet(from)),
                          btTransform(upright, ToBullet(to)), sweep, 0.0f);
    ControllerSweepHit best = sweep.hit;

    const Upright start = UprightOf(self, from);
    const Upright end = UprightOf(self, to);
    // The sweep above accepts static colliders only, so other controllers are tried one by one and
    // must beat its result.
    for (ColliderRecord* record : controllers) {
        if (!MayStop(self, *record)) continue;
        const Upright other = UprightOf(*record);
        float fraction = 1.0f;
        Vec3 normal;
        // Heights change linearly along the move, so segments that overlap at both its ends
        // overlap all the way, as SweepAgainstUpright requires.
        if (SegmentsOverlapVertically(start, other) && SegmentsOverlapVertically(end, other)) {
            if (!SweepAgainstUpright(start, motion, other, fraction, normal)) continue;
        } else {
            // Passing over or under another capsule: Bullet's exact cast for this one.
            StaticSweep single(self, ToBullet(direction), -1e9f);
            // Queries this one object directly, so the callback's filter for static colliders does
            // not shut the controller out.
            btCollisionWorld::objectQuerySingle(static_cast<const btConvexShape*>(self.shape.get()),
                                                btTransform(upright, ToBullet(from)), btTransform(upright, ToBullet(to)),
                                                record->object.get(), record->shape.get(),
                                                record->object->getWorldTransform(), single, 0.0f);
            if (!single.hit.hit) continue;
            fraction = single.hit.fraction;
            normal = single.hit.normal;
        }
        // The sweep's grazing rule applies here too. At equal fractions the earlier find stays, so
        // a static collider wins over a controller.
        if (glm::dot(normal, direction) > -kGrazing || (best.hit && fraction >= best.fraction)) continue;
        // The mover's centre height at impact is clamped to the other's segment, and from that
        // point on its axis the contact lies one radius along the normal.
        const float height = std::clamp(from.y + motion.y * fraction, other.low(), other.high());
        best = {true, fraction, Vec3(other.centre.x, height, other.centre.z) + normal * other.radius, normal, record};
    }
    return best;
}

ControllerSweepHit RayToObstacle(btCollisionWorld& world, const ColliderRecord& self, const Vec3& from, const Vec3& to) {
    StaticRay ray(self);
    world.rayTest(ToBullet(from), ToBullet(to), ray);
    // Worked out from the fraction, since the callback records no point.
    if (ray.hit.hit) ray.hit.point = from + (to - from) * ray.hit.fraction;
    return ray.hit;
}

int FindControllerOverlaps(btCollisionWorld& world, const std::vector<ColliderRecord*>& controllers,
                           ColliderRecord& self, const Vec3& centre, float skinWidth, ControllerOverlap* out,
                           int capacity) {
    btCollisionObject& object = *self.object;
    // contactTest uses the object's own transform, so the capsule is placed at `centre` for the
    // query and put back right after. Anything reading its transform in between would see the
    // trial position.
    const btTransform saved = object.getWorldTransform();
    object.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(centre)));
    // The larger margin wins: a skin of 0.08 ignores static colliders whose top is up to 0.08
    // above the capsule's bottom, while a skin of 0.01 still leaves the 0.025 of slack.
    StaticOverlaps statics(self, out, capacity, CapsuleBottom(self, centre) + std::max(kGroundSlack, skinWidth));
    world.contactTest(&object, statics);
    object.setWorldTransform(saved);

    // Two upright capsules overlap when their segments come closer than the sum of the radii.
    int count = statics.count;
    const Upright mine = UprightOf(self, centre);
    for (ColliderRecord* record : controllers) {
        if (count >= capacity) break;
        if (!MayStop(self, *record)) continue;
        const Upright other = UprightOf(*record);
        const float below = other.low() - mine.high();
        const float above = mine.low() - other.high();
        // The signed height between the two segments, or zero when they overlap in height. It is
        // negative when the other capsule is above, so the way out leads down.
        const float gap = below > 0.0f ? -below : (above > 0.0f ? above : 0.0f);
        const Vec3 apart(mine.centre.x - other.centre.x, gap, mine.centre.z - other.centre.z);
        const float distance = glm::length(apart);
        // A horizontal offset of 0.3 and a gap of 0.4 give a distance of 0.5; with two radii of
        // 0.3 the depth is 0.1.
        const float depth = mine.radius + other.radius - distance;
        // Capsules at the same spot are left out, as there is no direction to divide out.
        if (depth <= 0.0f || distance < 1e-6f) continue;
        out[count++] = {apart / distance, depth, record};
    }
    return count;
}

} // namespace engine
