#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/PhysicsRecords.h"

namespace engine {

// The records of the registered colliders, found again by handle. A handle carries a generation, so
// an event that names a collider which has since left the world finds nothing instead of a stranger.
class ColliderRegistry {
public:
    static constexpr std::size_t kMaxColliders = 0xFFFF;

    // A new record with a fresh handle, or null when the world is full.
    ColliderRecord* Create(Collider& collider);
    void Destroy(ColliderRecord& record);
    ColliderRecord* Find(std::uint32_t handle) const;
    int count() const { return _count; }
    // Once empty, hands out numbers as a new registry would, slot 0 first, so what a scene does with
    // the order of handles does not depend on the scenes before it. Every handle given out before
    // stays dead: the generations move on together.
    void RenumberIfEmpty();

private:
    std::vector<std::unique_ptr<ColliderRecord>> _slots;
    std::vector<std::uint16_t> _generations;
    std::vector<std::uint32_t> _free;
    std::uint16_t _baseGeneration = 0; // the generation a new slot starts from
    int _count = 0;
};

} // namespace engine
