#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

struct Vertex {
    Vec3 position{0, 0, 0};
    Vec3 normal{0, 1, 0};
    Vec2 uv{0, 0};
};

// A triangle mesh on the CPU, in the game's frame. Triangles wind counter-clockwise about their
// outward normal (the right-hand rule: cross(b - a, c - a) points out of the surface).
struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    std::uint32_t AddVertex(const Vec3& position, const Vec3& normal, const Vec2& uv) {
        vertices.push_back({position, normal, uv});
        return static_cast<std::uint32_t>(vertices.size() - 1);
    }
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        indices.push_back(a);
        indices.push_back(b);
        indices.push_back(c);
    }
    // Four corners in counter-clockwise order about the outward normal.
    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        AddTriangle(a, b, c);
        AddTriangle(a, c, d);
    }
    // A flat quad facing up from its four corners, in the order -x-z, -x+z, +x+z, +x-z of a square
    // (the order whose right-hand normal points up).
    void AddGroundQuad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Vec2& uvA = {0, 0},
                       const Vec2& uvB = {0, 1}, const Vec2& uvC = {1, 1}, const Vec2& uvD = {1, 0});
};

} // namespace engine
