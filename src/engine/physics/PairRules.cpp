/*
 * Decides which physics objects may affect each other and which collider pairs are reported as
 * triggers or collisions. KindsMeet looks at roles, while MeetNow looks at hierarchy, layers and
 * whether anything can move; the two Reports functions judge single colliders. Layer exceptions
 * live in one table shared by the whole program, so a change there affects each later
 * LayersCollide call, including those made for controller sweeps.
 */
#include "engine/physics/PairRules.h"

#include <array>
#include <utility>

#include "engine/physics/PhysicsRecords.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// Each table entry is a 32-bit mask, so raising this number would also need a wider type.
constexpr int kLayerCount = 32;

// Bit b of entry a: layers a and b pass through each other.
std::array<std::uint32_t, kLayerCount>& IgnoredLayers() {
    // Starts out all zero, which means that every layer collides with every other.
    static std::array<std::uint32_t, kLayerCount> ignored{};
    return ignored;
}

// An owner must have a body or a collider; the collider is read unchecked when there is no body.
ColliderRole KindOf(const BulletOwner& owner) { return owner.body ? ColliderRole::BodyPart : owner.collider->role; }

GameObject* ObjectOf(const BulletOwner& owner) {
    return owner.body ? owner.body->gameObject : owner.collider->gameObject;
}

// Not moved by the solver: static colliders, controllers (moved by Move) and kinematic bodies.
bool HeldStill(const BulletOwner& owner) {
    if (owner.body) return owner.body->kinematic;
    return owner.collider->role == ColliderRole::Static || owner.collider->role == ColliderRole::Controller;
}

bool IsTrigger(const BulletOwner& owner) { return !owner.body && owner.collider->role == ColliderRole::Trigger; }

bool ValidLayer(int layer) { return layer >= 0 && layer < kLayerCount; }

} // namespace

bool PairRules::KindsMeet(const BulletOwner& a, const BulletOwner& b) {
    // A body without colliders has nothing to touch with.
    if (a.body && a.body->parts.empty()) return false;
    if (b.body && b.body->parts.empty()) return false;
    const BulletOwner* first = &a;
    const BulletOwner* second = &b;
    // Ordering the two roles lets the switch handle each combination once. It relies on the
    // enumerators being declared in the order of the cases; reordering them would change the
    // answers.
    if (KindOf(*first) > KindOf(*second)) std::swap(first, second);
    const ColliderRole k1 = KindOf(*first);
    const ColliderRole k2 = KindOf(*second);
    switch (k1) {
    case ColliderRole::Static:
        if (k2 == ColliderRole::Trigger) return second->collider->body != nullptr; // a trigger carried by a body
        return k2 == ColliderRole::BodyPart;
    case ColliderRole::Trigger:
        return k2 == ColliderRole::BodyPart || k2 == ColliderRole::Controller;
    case ColliderRole::BodyPart:
        return true; // with another body or a controller
    case ColliderRole::Controller:
        return false; // controllers meet controllers only through Move's sweeps
    }
    return false;
}

bool PairRules::MeetNow(const BulletOwner& a, const BulletOwner& b) {
    const GameObject* objectA = ObjectOf(a);
    const GameObject* objectB = ObjectOf(b);
    if (SameHierarchy(objectA, objectB)) return false;
    if (!LayersCollide(objectA->layer, objectB->layer)) return false;
    // Triggers are let through before the stillness test, so a controller or kinematic body can
    // still set one off.
    if (IsTrigger(a) || IsTrigger(b)) return true;
    return !(HeldStill(a) && HeldStill(b));
}

bool PairRules::ReportsTrigger(const ColliderRecord& a, const ColliderRecord& b) {
    // True when exactly one of the two is a trigger; two triggers do not report each other.
    return (a.role == ColliderRole::Trigger) != (b.role == ColliderRole::Trigger);
}

// At least one side must belong to a dynamic body, so a kinematic body against a static collider
// reports nothing.
bool PairRules::ReportsCollision(const ColliderRecord& a, const ColliderRecord& b) {
    if (a.role == ColliderRole::Trigger || b.role == ColliderRole::Trigger) return false;
    const bool aMoves = a.role == ColliderRole::BodyPart && a.body && a.body->dynamic();
    const bool bMoves = b.role == ColliderRole::BodyPart && b.body && b.body->dynamic();
    return aMoves || bMoves;
}

bool PairRules::SameHierarchy(const GameObject* a, const GameObject* b) {
    if (a == b) return true;
    if (a->transform().root() != b->transform().root()) return false; // apart: the usual answer
    // Only ancestors and descendants count as the same hierarchy. Two children of one parent share
    // a root but are not in each other's parent chain, so they can still meet.
    for (const Transform* t = a->transform().parent(); t; t = t->parent())
        if (&t->gameObject() == b) return true;
    for (const Transform* t = b->transform().parent(); t; t = t->parent())
        if (&t->gameObject() == a) return true;
    return false;
}

bool PairRules::LayersCollide(int layerA, int layerB) {
    // A layer outside 0 to 31 has no table entry and collides with everything.
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) return true;
    // Reading one entry is enough, because IgnoreLayerCollision writes both.
    return (IgnoredLayers()[static_cast<std::size_t>(layerA)] & (1u << layerB)) == 0;
}

void PairRules::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) return;
    auto& ignored = IgnoredLayers();
    if (ignore) {
        // Ignoring layers 3 and 5 sets bit 5 in entry 3 and bit 3 in entry 5, so the order of the
        // arguments in a later lookup does not matter.
        ignored[static_cast<std::size_t>(layerA)] |= 1u << layerB;
        ignored[static_cast<std::size_t>(layerB)] |= 1u << layerA;
    } else {
        ignored[static_cast<std::size_t>(layerA)] &= ~(1u << layerB);
        ignored[static_cast<std::size_t>(layerB)] &= ~(1u << layerA);
    }
}

void PairRules::ClearIgnoredLayers() { IgnoredLayers().fill(0); }

} // namespace engine
