#pragma once
// What the physics world plugs into Bullet: the pair filter, the material and near-phase callbacks,
// the trigger sweep and wake-up queries, and the dynamics world without predicted contacts.
#include <btBulletDynamicsCommon.h>

namespace engine {

class ContactReporter;
struct BulletOwner;
struct ColliderRecord;

// Bullet pairs two objects only when the kind rules and the live rules both allow it; the world
// re-pairs an object whenever something the live rules read changes.
struct PairFilter final : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
};

// Bullet asks this for every new contact point: the two colliders' materials decide grip and bounce.
bool CombineMaterials(btManifoldPoint& point, const btCollisionObjectWrapper* a, int partA, int indexA,
                      const btCollisionObjectWrapper* b, int partB, int indexB);

// Pairs with a trigger skip Bullet's contact generation: the reporter tests them for overlap.
void SetTriggerReporter(ContactReporter* reporter);
void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);

// Finds every trigger volume a body part passes through between two poses.
struct TriggerSweep final : btCollisionWorld::ConvexResultCallback {
    TriggerSweep(const ColliderRecord& p, const BulletOwner& b, ContactReporter& r) : part(p), body(b), reporter(r) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override;
    const ColliderRecord& part;
    const BulletOwner& body;
    ContactReporter& reporter;
};

// Wakes the sleeping bodies whose bounds touch an object's bounds.
struct WakeCallback final : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override;
};

// Continuous detection only clamps a fast body's motion at its first impact, so the next step
// resolves the impact with its full speed. Bullet's predicted contacts would instead brake a falling
// ball before it lands, and it would bounce lower than its bounciness says.
class ClampingDynamicsWorld final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

protected:
    void createPredictiveContacts(btScalar) override { releasePredictiveContacts(); }
};

} // namespace engine
