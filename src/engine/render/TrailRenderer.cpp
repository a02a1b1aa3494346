/*
 * Each LateUpdate ages out old points before it samples the object's position, so the trail keeps
 * shrinking while emission is off or the object rests.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace engine {

Vec3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= _count) return Vector3::zero;
    return At(static_cast<std::size_t>(index)).position;
}

float TrailRenderer::WidthAt(int index) const {
    if (_count <= 1) return _startWidth;
    const float t = Mathf::Clamp01(static_cast<float>(index) / static_cast<float>(_count - 1));
    // t is 0 at the oldest point: with 5 points, startWidth 1 and endWidth 0, index 1 gives t 0.25
    // and width 0.25.
    return _endWidth + (_startWidth - _endWidth) * t;
}

void TrailRenderer::LateUpdate() {
    const float now = Time::time;
    DropExpired(now);
    if (!_emitting) return;
    const Vec3 position = transform().position();
    if (_count > 0 && Vector3::Distance(At(_count - 1).position, position) < _minVertexDistance) return;
    Append(position, now);
}

void TrailRenderer::DropExpired(float now) {
    while (_count > 0 && now - At(0).bornAt > _time) {
        _first = (_first + 1) % kCapacity;
        --_count;
    }
}

void TrailRenderer::Append(const Vec3& position, float now) {
    if (_count == kCapacity) { // the oldest point makes way
        _first = (_first + 1) % kCapacity;
        --_count;
    }
    // With _first 60 and _count 10, the slot is 70 % 64 = 6.
    _points[(_first + _count) % kCapacity] = Point{position, now};
    ++_count;
}

} // namespace engine
