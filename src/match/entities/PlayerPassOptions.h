#pragma once
#include <array>
#include <cstddef>

#include "engine/math/Math.h"

// The handful of target points a pass is planned over: a receiver's position, eight points around it
// and at most one more. Held inline so planning a pass every frame allocates nothing.
class PlayerPassOptions {
public:
    static constexpr std::size_t Capacity = 10;

    // Adds a point; points beyond the capacity are dropped.
    void push_back(const engine::Vec3& point) {
        if (_count < Capacity) _points[_count++] = point;
    }
    std::size_t size() const { return _count; }
    bool empty() const { return _count == 0; }
    const engine::Vec3& operator[](std::size_t index) const { return _points[index]; }
    const engine::Vec3* begin() const { return _points.data(); }
    const engine::Vec3* end() const { return _points.data() + _count; }

private:
    std::array<engine::Vec3, Capacity> _points{};
    std::size_t _count = 0;
};
