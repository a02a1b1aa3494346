#pragma once
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

// The white lines of the pitch as the renderer draws them: straight segments and circles (or arcs of
// them) lying on the grass, in world coordinates. Nothing collides with them.
class PitchMarkings : public engine::Component {
public:
    struct Segment {
        engine::Vec3 from{0, 0, 0};
        engine::Vec3 to{0, 0, 0};
    };
    // An arc from startDegrees to endDegrees, measured about +y from +z towards +x; a full circle
    // runs from 0 to 360. A filled circle is a spot.
    struct Circle {
        engine::Vec3 centre{0, 0, 0};
        float radius = 0.0f;
        float startDegrees = 0.0f;
        float endDegrees = 360.0f;
        bool filled = false;
    };

    float lineWidth = 0.12f;
    std::vector<Segment> segments;
    std::vector<Circle> circles;

    void AddSegment(const engine::Vec3& from, const engine::Vec3& to) { segments.push_back({from, to}); }
    void AddCircle(const engine::Vec3& centre, float radius) { circles.push_back({centre, radius, 0.0f, 360.0f, false}); }
    void AddArc(const engine::Vec3& centre, float radius, float startDegrees, float endDegrees) {
        circles.push_back({centre, radius, startDegrees, endDegrees, false});
    }
    void AddSpot(const engine::Vec3& centre, float radius) { circles.push_back({centre, radius, 0.0f, 360.0f, true}); }

    // The point of an arc at `degrees` (same measure as the arcs).
    static engine::Vec3 PointOnCircle(const Circle& circle, float degrees);
};
