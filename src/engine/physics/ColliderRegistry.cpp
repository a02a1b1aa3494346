/*
 * Owns the collider records and finds them by 32-bit handle. The low 16 bits hold the slot index
 * and the high 16 a generation that Create advances on each use of the slot, which lets Find
 * reject a handle left over from an earlier occupant. Destroy puts the slot on a free list that
 * Create draws on before growing.
 */
#include "engine/physics/ColliderRegistry.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"

namespace engine {

ColliderRecord* ColliderRegistry::Create(Collider& collider) {
    std::uint32_t index;
    if (!_free.empty()) {
        index = _free.back();
        _free.pop_back();
    } else {
        if (_slots.size() >= kMaxColliders) return nullptr;
        index = static_cast<std::uint32_t>(_slots.size());
        _slots.emplace_back();
        _generations.push_back(_baseGeneration);
    }
    std::uint16_t& generation = _generations[index];
    if (++generation == 0) generation = 1; // handle 0 means "not registered"
    auto record = std::make_unique<ColliderRecord>();
    record->collider = &collider;
    record->gameObject = &collider.gameObject();
    // Generation 3 in slot 5 gives 0x00030005.
    record->handle = (static_cast<std::uint32_t>(generation) << 16) | index;
    record->owner.collider = record.get();
    _slots[index] = std::move(record);
    ++_count;
    return _slots[index].get();
}

void ColliderRegistry::Destroy(ColliderRecord& record) {
    const std::uint32_t index = record.handle & 0xFFFFu;
    // Comparing addresses leaves the slot alone unless it holds this very record.
    if (index >= _slots.size() || _slots[index].get() != &record) return;
    _slots[index].reset();
    _free.push_back(index);
    --_count;
}

void ColliderRegistry::RenumberIfEmpty() {
    if (_count != 0) return;
    // Generations are levelled up rather than reset, so old handles do not match new records:
    // slots at 2 and 7 both go to 7, and the next Create in either yields 8.
    for (std::uint16_t generation : _generations) _baseGeneration = std::max(_baseGeneration, generation);
    for (std::uint16_t& generation : _generations) generation = _baseGeneration;
    // Taken from the back: the lowest slot goes first, as in a registry that has never been used.
    _free.clear();
    for (std::size_t index = _slots.size(); index-- > 0;) _free.push_back(static_cast<std::uint32_t>(index));
}

ColliderRecord* ColliderRegistry::Find(std::uint32_t handle) const {
    const std::uint32_t index = handle & 0xFFFFu;
    if (handle == 0 || index >= _slots.size()) return nullptr;
    ColliderRecord* record = _slots[index].get();
    return record && record->handle == handle ? record : nullptr;
}

} // namespace engine
