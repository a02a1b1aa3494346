/*
 * Decides which pairs Bullet may process and what becomes of them. PairFilter admits a pair in the
 * broadphase, NearCallback then routes trigger pairs to the reporter and the rest to Bullet's
 * contact generation, and CombineMaterials sets friction and bounce on the resulting points.
 * TriggerSweep and WakeCallback serve separate queries over the same objects.
 */
#include "engine/physics/BulletHooks.h"

#include "engine/physics/Collider.h"
#include "engine/physics/ContactReporter.h"
#include "engine/physics/PairRules.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/PhysicsRecords.h"

namespace engine {
namespace {
// Not owned here; while it is null, NearCallback drops trigger pairs without testing them.
ContactReporter* gTriggerReporter = nullptr;

bool IsTrigger(const BulletOwner* owner) {
    return owner && owner->collider && owner->collider->role == ColliderRole::Trigger;
}
} // namespace

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const BulletOwner* ownerA = OwnerOf(static_cast<const btCollisionObject*>(a->m_clientObject));
    const BulletOwner* ownerB = OwnerOf(static_cast<const btCollisionObject*>(b->m_clientObject));
    // An object without an owner record falls back to Bullet's two-way group and mask test.
    if (!ownerA || !ownerB)
        return (a->m_collisionFilterGroup & b->m_collisionFilterMask) && (b->m_collisionFilterGroup & a->m_collisionFilterMask);
    return PairRules::KindsMeet(*ownerA, *ownerB) && PairRules::MeetNow(*ownerA, *ownerB);
}

bool CombineMaterials(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int indexA,
                      const btCollisionObjectWrapper* b, int, int indexB) {
    const ColliderRecord* recordA = PartOf(a->getCollisionObject(), indexA);
    const ColliderRecord* recordB = PartOf(b->getCollisionObject(), indexB);
    // When either side has no record, the point keeps the friction and restitution Bullet gave it.
    if (recordA && recordB) {
        const PhysicMaterial& materialA = recordA->collider->material();
        const PhysicMaterial& materialB = recordB->collider->material();
        point.m_combinedFriction = PhysicMaterial::CombineFriction(materialA, materialB);
        point.m_combinedRestitution = PhysicMaterial::CombineBounciness(materialA, materialB);
    }
    return true;
}

void SetTriggerReporter(ContactReporter* reporter) { gTriggerReporter = reporter; }

void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    const BulletOwner* ownerA = OwnerOf(a);
    const BulletOwner* ownerB = OwnerOf(b);
    if (IsTrigger(ownerA) || IsTrigger(ownerB)) {
        if (gTriggerReporter && ownerA && ownerB) gTriggerReporter->TestTriggerPair(*a, *b);
        return;
    }
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

bool TriggerSweep::needsCollision(btBroadphaseProxy* proxy) const {
    const BulletOwner* owner = OwnerOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    // IsTrigger comes first because it also rejects a null owner, which would otherwise be
    // dereferenced here.
    return IsTrigger(owner) && PairRules::MeetNow(*owner, body);
}

btScalar TriggerSweep::addSingleResult(btCollisionWorld::LocalConvexResult& result, bool) {
    // Neither the owner nor its collider is checked, because needsCollision admits only objects
    // that have both.
    reporter.AddTriggerOverlap(part, *OwnerOf(result.m_hitCollisionObject)->collider);
    return m_closestHitFraction; // keep looking: every volume on the way counts
}

bool WakeCallback::process(const btBroadphaseProxy* proxy) {
    auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
    const BulletOwner* owner = OwnerOf(object);
    // Activation also resets the sleep timer, so a body about to doze off stays awake too.
    if (owner && owner->body && owner->body->dynamic()) object->activate(true);
    return true;
}

} // namespace engine
