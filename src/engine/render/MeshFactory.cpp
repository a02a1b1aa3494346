/*
 * Generates triangle meshes: unit shapes returned as new MeshData, and ground bands and arcs
 * appended to a mesh the caller already has. Each generator first adds vertices with their normals
 * and uvs, then joins them by index. Most triangles pass through AddFacing, which fixes their
 * winding from an outward direction, so the order of corners in a generator matters only for which
 * triangle is formed. AddGroundQuad skips that check and relies on its caller's corner order.
 */
#include "engine/render/MeshFactory.h"

#include <algorithm>
#include <cmath>

namespace engine {

void MeshData::AddGroundQuad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Vec2& uvA,
                             const Vec2& uvB, const Vec2& uvC, const Vec2& uvD) {
    const Vec3 up{0, 1, 0};
    const std::uint32_t ia = AddVertex(a, up, uvA);
    const std::uint32_t ib = AddVertex(b, up, uvB);
    const std::uint32_t ic = AddVertex(c, up, uvC);
    const std::uint32_t id = AddVertex(d, up, uvD);
    AddQuad(ia, ib, ic, id);
}

namespace MeshFactory {

namespace {

// A point on the circle of radius 1 at angle a (radians) about +y, measured from +z towards +x.
Vec3 Around(float a) { return {std::sin(a), 0.0f, std::cos(a)}; }

// Adds a triangle, turning it round when its right-hand normal points against `outward`. Keeps the
// generators short and their winding right by construction.
void AddFacing(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, const Vec3& outward) {
    // The reference stays valid because AddTriangle grows only the index list, not the vertices. A
    // triangle with no area gives a dot product of 0 and keeps the order it was given.
    const Vec3& pa = mesh.vertices[a].position;
    const Vec3 n = glm::cross(mesh.vertices[b].position - pa, mesh.vertices[c].position - pa);
    if (glm::dot(n, outward) >= 0.0f) mesh.AddTriangle(a, b, c);
    else mesh.AddTriangle(a, c, b);
}

} // namespace

MeshData Box() {
    MeshData mesh;
    struct Face {
        Vec3 normal, u, v;
    };
    // u and v are the directions in which the texture coordinates grow across a face. Their cross
    // product points inwards: for +x, (0,0,1) x (0,1,0) is (-1,0,0), so AddFacing turns these
    // triangles round.
    const Face faces[] = {{{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
                          {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
                          {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}};
    // Corners are not shared between faces, since each face needs its own normal there. That makes
    // 24 vertices and 12 triangles.
    for (const Face& f : faces) {
        const Vec3 centre = f.normal * 0.5f;
        const std::uint32_t a = mesh.AddVertex(centre - f.u * 0.5f - f.v * 0.5f, f.normal, {0, 0});
        const std::uint32_t b = mesh.AddVertex(centre + f.u * 0.5f - f.v * 0.5f, f.normal, {1, 0});
        const std::uint32_t c = mesh.AddVertex(centre + f.u * 0.5f + f.v * 0.5f, f.normal, {1, 1});
        const std::uint32_t d = mesh.AddVertex(centre - f.u * 0.5f + f.v * 0.5f, f.normal, {0, 1});
        AddFacing(mesh, a, b, c, f.normal);
        AddFacing(mesh, a, c, d, f.normal);
    }
    return mesh;
}

MeshData Sphere(int segments, int rings) {
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    MeshData mesh;
    for (int r = 0; r <= rings; ++r) {
        const float v = static_cast<float>(r) / static_cast<float>(rings);
        const float polar = Mathf::PI * (1.0f - v); // south pole (v = 0) to north pole (v = 1)
        // The last column repeats the position of the first with u = 1 instead of 0. Without it
        // the final strip would run the texture backwards from near 1 to 0.
        for (int s = 0; s <= segments; ++s) {
            const float u = static_cast<float>(s) / static_cast<float>(segments);
            const Vec3 ring = Around(u * 2.0f * Mathf::PI);
            const Vec3 p{ring.x * std::sin(polar), std::cos(polar), ring.z * std::sin(polar)};
            // On a unit sphere about the origin the position is also the normal.
            mesh.AddVertex(p, p, {u, v});
        }
    }
    // Vertices lie in rows of segments + 1, so with 20 segments at(1, 0) is 21.
    const auto at = [&](int r, int s) { return static_cast<std::uint32_t>(r * (segments + 1) + s); };
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            // a and b are on the lower ring, d and c above them. In the first row a and b coincide
            // at the south pole, in the last row c and d at the north pole.
            const std::uint32_t a = at(r, s), b = at(r, s + 1), c = at(r + 1, s + 1), d = at(r + 1, s);
            const Vec3 outward = glm::normalize(mesh.vertices[a].position + mesh.vertices[b].position +
                                                mesh.vertices[c].position + mesh.vertices[d].position);
            // The quads at the poles collapse to triangles; skip the degenerate half.
            if (r > 0) AddFacing(mesh, a, b, c, outward);
            if (r < rings - 1) AddFacing(mesh, a, c, d, outward);
        }
    return mesh;
}

MeshData Cylinder(int segments) {
    segments = std::max(segments, 3);
    MeshData mesh;
    // Vertices go in as pairs, bottom then top, so column s has indices 2s and 2s + 1. The extra
    // column closes the texture seam.
    for (int s = 0; s <= segments; ++s) {
        const float u = static_cast<float>(s) / static_cast<float>(segments);
        const Vec3 n = Around(u * 2.0f * Mathf::PI);
        mesh.AddVertex(n, n, {u, 0.0f});
        mesh.AddVertex(n + Vec3{0, 1, 0}, n, {u, 1.0f});
    }
    for (int s = 0; s < segments; ++s) {
        const std::uint32_t a = static_cast<std::uint32_t>(2 * s);
        // The sum of the two edge normals points out through the middle of the side. With only two
        // segments they would be opposite and cancel out, which the minimum of 3 prevents.
        const Vec3 outward = glm::normalize(mesh.vertices[a].normal + mesh.vertices[a + 2].normal);
        AddFacing(mesh, a, a + 2, a + 3, outward);
        AddFacing(mesh, a, a + 3, a + 1, outward);
    }
    // The caps get their own rim vertices because their normals point down or up, while those of
    // the wall point sideways.
    for (const float y : {0.0f, 1.0f}) {
        const Vec3 normal{0, y > 0.5f ? 1.0f : -1.0f, 0};
        const std::uint32_t centre = mesh.AddVertex({0, y, 0}, normal, {0.5f, 0.5f});
        const std::uint32_t first = static_cast<std::uint32_t>(mesh.vertices.size());
        for (int s = 0; s <= segments; ++s) {
            const Vec3 p = Around(static_cast<float>(s) / static_cast<float>(segments) * 2.0f * Mathf::PI);
            // Maps the unit circle into the texture square: the rim point at x = 0, z = 1 gets uv
            // (0.5, 1).
            mesh.AddVertex({p.x, y, p.z}, normal, {0.5f + 0.5f * p.x, 0.5f + 0.5f * p.z});
        }
        for (int s = 0; s < segments; ++s)
            AddFacing(mesh, centre, first + static_cast<std::uint32_t>(s), first + static_cast<std::uint32_t>(s + 1),
                      normal);
    }
    return mesh;
}

MeshData Plane() {
    MeshData mesh;
    mesh.AddGroundQuad({-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}, {0, 0}, {0, 1}, {1, 1},
                       {1, 0});
    return mesh;
}

MeshData Disc(int segments) {
    segments = std::max(segments, 3);
    MeshData mesh;
    const Vec3 up{0, 1, 0};
    const std::uint32_t centre = mesh.AddVertex({0, 0, 0}, up, {0.5f, 0.5f});
    for (int s = 0; s <= segments; ++s) {
        const Vec3 p = Around(static_cast<float>(s) / static_cast<float>(segments) * 2.0f * Mathf::PI);
        mesh.AddVertex(p, up, {0.5f + 0.5f * p.x, 0.5f + 0.5f * p.z});
    }
    // Vertex 0 is the centre and the rim starts at 1, so the first triangle is 0, 1, 2.
    for (int s = 0; s < segments; ++s)
        AddFacing(mesh, centre, static_cast<std::uint32_t>(s + 1), static_cast<std::uint32_t>(s + 2), up);
    return mesh;
}

void AppendGroundStrip(MeshData& mesh, const Vec3& from, const Vec3& to, float width) {
    Vec3 along = to - from;
    // Height is left out of the direction so that the band's width stays level and true on a
    // slope; the corners still take their heights from the two ends.
    along.y = 0.0f;
    const float length = glm::length(along);
    // Ends that share the same x and z give no direction and would divide by zero, so nothing is
    // added.
    if (length < 1e-6f) return;
    along /= length;
    // A horizontal quarter turn of the direction. From (0,0,0) to (0,0,10) with width 2, side is
    // (1,0,0) and the band covers x from -1 to 1.
    const Vec3 side = Vec3{along.z, 0.0f, -along.x} * (0.5f * width);
    const Vec3 up{0, 1, 0};
    const std::uint32_t a = mesh.AddVertex(from - side, up, {0, 0});
    const std::uint32_t b = mesh.AddVertex(to - side, up, {0, 1});
    const std::uint32_t c = mesh.AddVertex(to + side, up, {1, 1});
    const std::uint32_t d = mesh.AddVertex(from + side, up, {1, 0});
    AddFacing(mesh, a, b, c, up);
    AddFacing(mesh, a, c, d, up);
}

void AppendGroundArc(MeshData& mesh, const Vec3& centre, float innerRadius, float outerRadius, float startDegrees,
                     float endDegrees, int segments) {
    segments = std::max(segments, 1);
    const Vec3 up{0, 1, 0};
    // The mesh may already hold other shapes, so the arc's indices count from here.
    const std::uint32_t first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (int s = 0; s <= segments; ++s) {
        const float t = static_cast<float>(s) / static_cast<float>(segments);
        // Angles run evenly from start to end: 0 to 90 degrees in 2 segments gives directions at 0
        // (+z), 45 and 90 (+x), making 6 vertices and 4 triangles.
        const Vec3 dir = Around((startDegrees + (endDegrees - startDegrees) * t) * Mathf::Deg2Rad);
        mesh.AddVertex(centre + dir * innerRadius, up, {0.0f, t});
        mesh.AddVertex(centre + dir * outerRadius, up, {1.0f, t});
    }
    for (int s = 0; s < segments; ++s) {
        // Even offsets are inner points and odd ones outer, so a and a + 1 form one edge and a + 2
        // and a + 3 the next.
        const std::uint32_t a = first + static_cast<std::uint32_t>(2 * s);
        AddFacing(mesh, a, a + 1, a + 3, up);
        AddFacing(mesh, a, a + 3, a + 2, up);
    }
}

} // namespace MeshFactory

} // namespace engine
