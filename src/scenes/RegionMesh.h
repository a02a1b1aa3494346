#pragma once
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

// An area of the pitch given by the vertices of a flat mesh, in its object's own frame. At a corner
// kick the players pick their places among these vertices (a corner-kick region of PitchRegions).
class RegionMesh : public engine::Component {
public:
    std::vector<engine::Vec3> vertices;

    // The vertices where they lie now, in world coordinates.
    std::vector<engine::Vec3> WorldVertices() const {
        std::vector<engine::Vec3> world;
        world.reserve(vertices.size());
        for (const engine::Vec3& v : vertices) world.push_back(transform().TransformPoint(v));
        return world;
    }
};
