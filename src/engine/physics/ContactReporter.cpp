/*
 * Gathers the collider pairs seen touching in one physics step, compares them with the pairs of
 * the step before and calls the trigger and collision callbacks of the objects involved. A step
 * runs in a fixed order: BeginStep empties the working lists, TestTriggerPair and GatherManifolds
 * fill them, FinishStep turns them into events, and Deliver makes the calls. Pairs travel as
 * 64-bit keys made of two handles, and the registry turns those back into records only when
 * needed, because callbacks may remove colliders. Contact samples stay in one shared list, and
 * collision events point into it by index and count, so it must stay unchanged until delivery is
 * done.
 */
#include "engine/physics/ContactReporter.h"

#include <algorithm>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletDynamicsCommon.h>

#include "engine/core/Runtime.h"
#include "engine/physics/BulletConversions.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/ColliderRegistry.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/PairRules.h"
#include "engine/physics/PhysicsRecords.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// Solid surfaces closer than this count as touching; Bullet keeps contact points a little before
// real contact, and a resting body hovers within a few millimetres of its support.
constexpr float kTouchingDistance = 0.01f;
// Only a starting capacity: a busier step makes the vectors grow, and they then keep the larger
// size.
constexpr std::size_t kReserve = 512;

// Puts the smaller handle in the upper half, so (a, b) and (b, a) give the same key. Handles 7 and
// 3 both ways give 0x0000000300000007. Keys therefore sort by the lower handle first, then by the
// higher one.
std::uint64_t PairKey(std::uint32_t a, std::uint32_t b) {
    if (a > b) std::swap(a, b);
    return (static_cast<std::uint64_t>(a) << 32) | b;
}
std::uint32_t LowOf(std::uint64_t key) { return static_cast<std::uint32_t>(key >> 32); }
std::uint32_t HighOf(std::uint64_t key) { return static_cast<std::uint32_t>(key & 0xFFFFFFFFu); }

// std::unique drops only neighbouring duplicates, so the sort has to come first. The merge in
// FinishStep relies on the same sorted order.
void SortUnique(std::vector<std::uint64_t>& keys) {
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
}

// Velocity just before the step: bodies from the step's start, controllers from their last Move.
Vec3 VelocityOf(const ColliderRecord& record) {
    // The body is asked first, so a collider attached to one takes the body's velocity whatever
    // its role. A collider with neither a body nor the controller role counts as standing still.
    if (record.body) return FromBullet(record.body->stepStartVelocity);
    if (record.role == ColliderRole::Controller)
        return static_cast<const CharacterController*>(record.collider)->velocity();
    return Vector3::zero;
}

// Calls `visit(record, worldTransform)` for each shape of a Bullet object: a loose collider's own, or
// every part of a body.
template <typename Visit>
void ForEachShape(const btCollisionObject& object, Visit&& visit) {
    const BulletOwner* owner = OwnerOf(&object);
    if (!owner) return;
    if (owner->collider) {
        visit(*owner->collider, object.getWorldTransform());
        return;
    }
    // A part stores its pose relative to the body, so the body's world transform must be on the
    // left of the product.
    for (const ColliderRecord* part : owner->body->parts) visit(*part, object.getWorldTransform() * part->bodyLocal);
}

// GJK on the shapes' cores, then their margins: no penetration depth is needed.
bool ShapesOverlap(const ColliderRecord& a, const btTransform& at, const ColliderRecord& b, const btTransform& bt) {
    // The casts are unchecked: both shapes must be convex.
    const auto* shapeA = static_cast<const btConvexShape*>(a.shape.get());
    const auto* shapeB = static_cast<const btConvexShape*>(b.shape.get());
    btGjkEpaSolver2::sResults result;
    const btVector3 guess = bt.getOrigin() - at.getOrigin();
    // Distance works on the shapes without their margins and returns true while those cores are
    // apart. With margins of 0.04 each, cores 0.05 apart still overlap, since 0.05 is less than
    // 0.08.
    if (btGjkEpaSolver2::Distance(shapeA, at, shapeB, bt, guess, result))
        return result.distance < shapeA->getMargin() + shapeB->getMargin();
    // False from Distance means either that the cores intersect or that the solver gave up; only
    // the first counts as an overlap.
    return result.status == btGjkEpaSolver2::sResults::Penetrating;
}

Rigidbody* BodyOf(const ColliderRecord& record) { return record.body ? record.body->rigidbody : nullptr; }

// Calls `deliver(component, otherRecord)` for every live component of the collider's object and, when
// the collider belongs to a body on another object, of the body's object. Everything is looked up
// again before each call, since a callback may disable, destroy or re-register anything.
template <typename Deliver>
void ForEachReceiver(std::uint32_t self, std::uint32_t other, const ColliderRegistry& registry, Deliver&& deliver) {
    // When the listening collider has already left the registry, nobody is told, not even its
    // body's object.
    const ColliderRecord* selfRecord = registry.Find(self);
    if (!selfRecord) return;
    GameObject* bodyObject = selfRecord->body ? selfRecord->body->gameObject : nullptr;
    // The second entry stays null when the body sits on the collider's own object, so that
    // object's components are not called twice for one event.
    const Ref<GameObject> receivers[2] = {Ref<GameObject>(selfRecord->gameObject),
                                          Ref<GameObject>(bodyObject != selfRecord->gameObject ? bodyObject : nullptr)};
    for (const Ref<GameObject>& receiver : receivers) {
        for (std::size_t i = 0;; ++i) {
            GameObject* object = receiver.Get();
            // The object and its component count are read anew on each round, because the previous
            // callback may have destroyed the object or changed the list.
            if (!object || i >= object->components().size()) break;
            const ColliderRecord* otherRecord = registry.Find(other);
            // Without the other collider there is nothing left to pass on, so this ends the calls
            // for both receivers, not just the current one.
            if (!otherRecord) return;
            Component& component = *object->components()[i];
            if (!component.awoken() || component.destroyPending()) continue;
            deliver(component, *otherRecord);
        }
    }
}

} // namespace

ContactReporter::ContactReporter() {
    // The lists of this step and the last trade buffers in FinishStep, so both of each pair need
    // the capacity.
    _triggerPairs.reserve(kReserve);
    _lastTriggerPairs.reserve(kReserve);
    _contactPairs.reserve(kReserve);
    _lastContactPairs.reserve(kReserve);
    _samples.reserve(kReserve * 4);
    _events.reserve(kReserve);
}

// Leaves the two lists of the last step alone, since FinishStep compares against them. Events not
// yet delivered are dropped here.
void ContactReporter::BeginStep() {
    _triggerPairs.clear();
    _contactPairs.clear();
    _samples.clear();
    _events.clear();
}

void ContactReporter::GatherManifolds(btDispatcher& dispatcher) {
    const int manifoldCount = dispatcher.getNumManifolds();
    for (int m = 0; m < manifoldCount; ++m) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        const int pointCount = manifold->getNumContacts();
        for (int p = 0; p < pointCount; ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            // One Bullet object can stand for a body with several colliders, so the part is looked
            // up for each contact point and not once per manifold.
            const ColliderRecord* a = PartOf(manifold->getBody0(), point.m_index0);
            const ColliderRecord* b = PartOf(manifold->getBody1(), point.m_index1);
            if (!a || !b || a == b) continue;
            if (PairRules::ReportsCollision(*a, *b)) {
                // The distance is negative when the surfaces penetrate, so those points pass too.
                // A point at 0.008 is kept, one at 0.02 is dropped.
                if (point.getDistance() <= kTouchingDistance) {
                    const Vec3 where = 0.5f * (FromBullet(point.getPositionWorldOnA()) + FromBullet(point.getPositionWorldOnB()));
                    // Bullet's normal on B points toward A, which is the direction AddContact
                    // expects.
                    AddContact(*a, *b, where, FromBullet(point.m_normalWorldOnB));
                }
            }
        }
    }
}

// Tests each part of one object against each part of the other, so a body with three colliders
// near a loose trigger costs up to three overlap tests. The role check goes first because it is
// far cheaper than the shape test.
void ContactReporter::TestTriggerPair(const btCollisionObject& a, const btCollisionObject& b) {
    ForEachShape(a, [&](const ColliderRecord& partA, const btTransform& atA) {
        ForEachShape(b, [&](const ColliderRecord& partB, const btTransform& atB) {
            if (PairRules::ReportsTrigger(partA, partB) && ShapesOverlap(partA, atA, partB, atB))
                AddTriggerOverlap(partA, partB);
        });
    });
}

// The same pair may be added more than once in a step; FinishStep removes the repeats.
void ContactReporter::AddTriggerOverlap(const ColliderRecord& a, const ColliderRecord& b) {
    _triggerPairs.push_back(PairKey(a.handle, b.handle));
}

void ContactReporter::AddContact(const ColliderRecord& a, const ColliderRecord& b, const Vec3& point,
                                 const Vec3& normalTowardA) {
    const std::uint64_t key = PairKey(a.handle, b.handle);
    // Normals are stored toward the lower handle, whichever order the caller used. With a = 9 and
    // b = 4 the normal toward 9 is negated and so points toward 4. DeliverCollision flips it back
    // for the higher side.
    const Vec3 towardLow = a.handle < b.handle ? normalTowardA : -normalTowardA;
    // The list's size before the insertion serves as the order number, which lets the later sort
    // keep samples of one pair in the order they came.
    _samples.push_back({key, static_cast<std::uint32_t>(_samples.size()), point, towardLow});
}

void ContactReporter::FinishStep(const ColliderRegistry& registry) {
    SortUnique(_triggerPairs);
    // Sorted by pair, keeping Bullet's order within a pair (std::stable_sort would allocate).
    std::sort(_samples.begin(), _samples.end(), [](const ContactSample& x, const ContactSample& y) {
        return x.key != y.key ? x.key < y.key : x.order < y.order;
    });
    // Equal keys are neighbours after the sort, so comparing with the last key added is enough to
    // list each pair once, in ascending order.
    for (const ContactSample& sample : _samples)
        if (_contactPairs.empty() || _contactPairs.back() != sample.key) _contactPairs.push_back(sample.key);

    // Velocities are stored in the event now, before callbacks run and can change them.
    auto velocities = [&](Event& event) {
        const ColliderRecord* low = registry.Find(event.low);
        const ColliderRecord* high = registry.Find(event.high);
        event.lowVelocity = low ? VelocityOf(*low) : Vector3::zero;
        event.highVelocity = high ? VelocityOf(*high) : Vector3::zero;
    };

    // Trigger pairs: both lists are sorted, so one merge finds what began and what ended.
    std::size_t i = 0, j = 0;
    while (i < _lastTriggerPairs.size() || j < _triggerPairs.size()) {
        // Taking keys 3 and 5 from the last step and 5 and 8 from this one: 3 is smaller and
        // becomes an exit, 5 is in both and yields nothing, 8 remains and becomes an enter. The
        // size checks come first in each condition, so neither list is read past its end.
        if (j == _triggerPairs.size() || (i < _lastTriggerPairs.size() && _lastTriggerPairs[i] < _triggerPairs[j])) {
            const std::uint64_t key = _lastTriggerPairs[i++];
            _events.push_back({EventKind::TriggerExit, LowOf(key), HighOf(key), 0, 0, {}, {}});
        } else if (i == _lastTriggerPairs.size() || _triggerPairs[j] < _lastTriggerPairs[i]) {
            const std::uint64_t key = _triggerPairs[j++];
            _events.push_back({EventKind::TriggerEnter, LowOf(key), HighOf(key), 0, 0, {}, {}});
        } else {
            ++i;
            ++j;
        }
    }

    // Contact pairs: only the starts matter.
    std::size_t last = 0;
    std::size_t sample = 0;
    for (const std::uint64_t key : _contactPairs) {
        while (last < _lastContactPairs.size() && _lastContactPairs[last] < key) ++last;
        // The sample range is walked for continuing pairs as well, before they are skipped, or the
        // next new pair would start at the wrong sample.
        const std::size_t first = sample;
        while (sample < _samples.size() && _samples[sample].key == key) ++sample;
        if (last < _lastContactPairs.size() && _lastContactPairs[last] == key) continue;
        Event event{EventKind::CollisionEnter, LowOf(key), HighOf(key), static_cast<std::uint32_t>(first),
                    static_cast<std::uint32_t>(sample - first), {}, {}};
        velocities(event);
        _events.push_back(event);
    }

    // Swapping hands this step's sorted pairs on without copying. The working lists now hold older
    // keys until BeginStep clears them.
    _lastTriggerPairs.swap(_triggerPairs);
    _lastContactPairs.swap(_contactPairs);
}

void ContactReporter::Deliver(const ColliderRegistry& registry) {
    for (std::size_t e = 0; e < _events.size(); ++e) {
        // Copied out, so the handles passed on do not refer into the vector while callbacks run.
        const Event event = _events[e];
        // A pair whose collider has left the world is not reported: its object is disabled or gone.
        if (!registry.Find(event.low) || !registry.Find(event.high)) continue;
        if (event.kind == EventKind::CollisionEnter) {
            // The lower handle's side hears first. If its callbacks remove either collider, the
            // lookups in ForEachReceiver end the second call early.
            DeliverCollision(event, true, registry);
            DeliverCollision(event, false, registry);
        } else {
            DeliverTrigger(event, event.low, event.high, registry);
            DeliverTrigger(event, event.high, event.low, registry);
        }
    }
}

void ContactReporter::DeliverTrigger(const Event& event, std::uint32_t self, std::uint32_t other,
                                     const ColliderRegistry& registry) {
    const bool enter = event.kind == EventKind::TriggerEnter;
    ForEachReceiver(self, other, registry, [enter](Component& component, const ColliderRecord& otherRecord) {
        Collider& otherCollider = *otherRecord.collider;
        if (enter)
            Runtime::Guard(component, "OnTriggerEnter", [&] { component.OnTriggerEnter(otherCollider); });
        else
            Runtime::Guard(component, "OnTriggerExit", [&] { component.OnTriggerExit(otherCollider); });
    });
}

void ContactReporter::DeliverCollision(const Event& event, bool toLow, const ColliderRegistry& registry) {
    const std::uint32_t self = toLow ? event.low : event.high;
    const std::uint32_t other = toLow ? event.high : event.low;
    const Vec3 selfVelocity = toLow ? event.lowVelocity : event.highVelocity;
    const Vec3 otherVelocity = toLow ? event.highVelocity : event.lowVelocity;
    ForEachReceiver(self, other, registry, [&](Component& component, const ColliderRecord& otherRecord) {
        Collision collision;
        collision.gameObject = otherRecord.gameObject;
        collision.collider = otherRecord.collider;
        collision.rigidbody = BodyOf(otherRecord);
        // Seen from the listener: if it falls at (0, -5, 0) onto something at rest, the result is
        // (0, 5, 0).
        collision.relativeVelocity = otherVelocity - selfVelocity;
        // A pair can have more samples than the contacts array has room for. With six samples and
        // four places, the first four in Bullet's order are passed on.
        const std::uint32_t count = std::min<std::uint32_t>(event.sampleCount, collision.contacts.size());
        for (std::uint32_t k = 0; k < count; ++k) {
            const ContactSample& sample = _samples[event.firstSample + k];
            collision.contacts[k].point = sample.point;
            collision.contacts[k].normal = toLow ? sample.normalTowardLow : -sample.normalTowardLow;
        }
        collision.contactCount = static_cast<int>(count);
        Runtime::Guard(component, "OnCollisionEnter", [&] { component.OnCollisionEnter(collision); });
    });
}

// With the last step's pairs gone too, pairs still touching at the next step are reported as new
// enters, and forgotten trigger pairs get no exit.
void ContactReporter::Clear() {
    BeginStep();
    _lastTriggerPairs.clear();
    _lastContactPairs.clear();
}

} // namespace engine
