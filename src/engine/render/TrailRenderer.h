#pragma once
#include <array>
#include <cstddef>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// A ribbon left behind a moving object. While emitting, it samples its object's world position once a
// frame (after every Update, so it sees where the object ended up) into a fixed ring of points; a point
// older than `time` seconds fades out of the history, and a new one is only added once the object has
// moved `minVertexDistance` from the last. The width tapers from startWidth at the newest point to
// endWidth at the oldest. Nothing is allocated after construction.
class TrailRenderer : public Component {
public:
    static constexpr std::size_t kCapacity = 64;

    float startWidth() const { return _startWidth; }
    void SetStartWidth(float value) { _startWidth = value; }
    float endWidth() const { return _endWidth; }
    void SetEndWidth(float value) { _endWidth = value; }
    // A trail that stops emitting keeps its points until they age out.
    bool emitting() const { return _emitting; }
    void SetEmitting(bool value) { _emitting = value; }
    // Seconds a point stays in the trail.
    float time() const { return _time; }
    void SetTime(float seconds) { _time = seconds; }
    float minVertexDistance() const { return _minVertexDistance; }
    void SetMinVertexDistance(float value) { _minVertexDistance = value; }

    // Points from the oldest (index 0) to the newest.
    int positionCount() const { return static_cast<int>(_count); }
    Vec3 GetPosition(int index) const;
    // Width at a point: endWidth at the oldest, startWidth at the newest.
    float WidthAt(int index) const;
    void Clear() { _count = 0; }

    void LateUpdate() override;

private:
    struct Point {
        Vec3 position{0, 0, 0};
        float bornAt = 0.0f;
    };
    const Point& At(std::size_t index) const { return _points[(_first + index) % kCapacity]; }
    void DropExpired(float now);
    void Append(const Vec3& position, float now);

    std::array<Point, kCapacity> _points{};
    std::size_t _first = 0;
    std::size_t _count = 0;
    float _startWidth = 1.0f;
    float _endWidth = 1.0f;
    float _time = 0.5f;
    float _minVertexDistance = 0.1f;
    bool _emitting = true;
};

} // namespace engine
