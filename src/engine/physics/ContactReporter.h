#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/Math.h"

class btCollisionObject;
class btDispatcher;

namespace engine {

class ColliderRegistry;
struct ColliderRecord;

// Turns the touching pairs of one step into enter and exit events. Each step the pairs seen are
// collected (trigger overlaps, solid contacts), compared with the pairs of the step before, and only
// the differences are delivered: an enter when a pair starts touching, an exit when a trigger pair
// stops. Pairs are named by collider handles, so a collider that left the world in the meantime
// simply drops out. The containers keep their capacity, so steady play allocates nothing.
class ContactReporter {
public:
    ContactReporter();

    void BeginStep();
    // A pair Bullet's broad phase found near each other, one of them a trigger: tested for overlap
    // here (a yes or no is all a trigger needs), instead of by Bullet's contact generation.
    void TestTriggerPair(const btCollisionObject& a, const btCollisionObject& b);
    // The solid contacts Bullet's narrow phase found at the step.
    void GatherManifolds(btDispatcher& dispatcher);
    void AddTriggerOverlap(const ColliderRecord& a, const ColliderRecord& b);
    void AddContact(const ColliderRecord& a, const ColliderRecord& b, const Vec3& point, const Vec3& normalTowardA);
    void FinishStep(const ColliderRegistry& registry);
    void Deliver(const ColliderRegistry& registry);
    // Forgets every pair (the world was rebuilt).
    void Clear();

    std::size_t triggerPairCount() const { return _triggerPairs.size(); }
    std::size_t contactPairCount() const { return _contactPairs.size(); }

private:
    enum class EventKind : std::uint8_t { TriggerEnter, TriggerExit, CollisionEnter };
    struct ContactSample {
        std::uint64_t key;
        std::uint32_t order;
        Vec3 point;
        Vec3 normalTowardLow; // from the higher-handle collider toward the lower-handle one
    };
    struct Event {
        EventKind kind;
        std::uint32_t low;
        std::uint32_t high;
        std::uint32_t firstSample;
        std::uint32_t sampleCount;
        Vec3 lowVelocity;
        Vec3 highVelocity;
    };

    void DeliverTrigger(const Event& event, std::uint32_t self, std::uint32_t other, const ColliderRegistry& registry);
    void DeliverCollision(const Event& event, bool toLow, const ColliderRegistry& registry);

    std::vector<std::uint64_t> _triggerPairs;     // this step's, then kept for the next
    std::vector<std::uint64_t> _lastTriggerPairs;
    std::vector<std::uint64_t> _contactPairs;
    std::vector<std::uint64_t> _lastContactPairs;
    std::vector<ContactSample> _samples;
    std::vector<Event> _events;
};

} // namespace engine
