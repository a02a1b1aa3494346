// The generated shapes: every triangle faces out (the renderer culls by winding), nothing degenerate,
// and each shape has the unit size the drawing code scales from.
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/MeshFactory.h"

namespace {

using engine::MeshData;
using engine::Vec3;

// One row of the parameter table. min and max are the corners the mesh has to reach exactly, not
// just limits it must stay within.
struct ShapeCase {
    const char* name;
    std::function<MeshData()> make;
    Vec3 min, max;
};

class MeshFactoryShapeTest : public ::testing::TestWithParam<ShapeCase> {};

// The stored vertex normals are the reference for "out" here: each triangle's winding is compared
// with them, so positions, index order and normals have to agree.
TEST_P(MeshFactoryShapeTest, TrianglesWindOutwardsAboutTheirNormals) {
    const MeshData mesh = GetParam().make();
    ASSERT_FALSE(mesh.indices.empty());
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
        // Asserted before the lookups below: a failed ASSERT leaves the test, so an index past the
        // end is never used to read a vertex.
        for (int k = 0; k < 3; ++k) ASSERT_LT(mesh.indices[t + k], mesh.vertices.size());
        const auto& a = mesh.vertices[mesh.indices[t]];
        const auto& b = mesh.vertices[mesh.indices[t + 1]];
        const auto& c = mesh.vertices[mesh.indices[t + 2]];
        // The cross product points to the side from which a, b, c run anticlockwise, and its
        // length is twice the triangle's area. For a = (0,0,0), b = (0,0,1), c = (1,0,0) it is
        // (0,1,0), a triangle facing up.
        const Vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        ASSERT_GT(glm::length(face), 1e-7f) << "degenerate triangle " << t / 3;
        // The sum is not normalised because only the sign of the dot product counts. On a curved
        // shape the three normals differ, and their sum gives the side they share.
        const Vec3 normals = a.normal + b.normal + c.normal;
        EXPECT_GT(glm::dot(face, normals), 0.0f) << "triangle " << t / 3 << " winds against its normals";
    }
}

TEST_P(MeshFactoryShapeTest, FillsItsUnitBoundsWithUnitNormals) {
    const MeshData mesh = GetParam().make();
    // The bounds start inside out, so the first vertex replaces both. A mesh without vertices
    // would keep them and fail the checks below.
    Vec3 lo(1e9f), hi(-1e9f);
    for (const auto& v : mesh.vertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
        EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
    }
    // Both ends are compared on each axis, so a shape that is too small fails as well as one too
    // large. For the flat shapes min and max y are both 0, which holds every vertex to the ground
    // plane.
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(lo[axis], GetParam().min[axis], 1e-4f) << "axis " << axis;
        EXPECT_NEAR(hi[axis], GetParam().max[axis], 1e-4f) << "axis " << axis;
    }
}

// The segment counts are multiples of four. With evenly spaced rim vertices, some then land on the
// x and z axes and reach the full radius: 12 segments step by 30 degrees, so the third is at 90.
INSTANTIATE_TEST_SUITE_P(
    Shapes, MeshFactoryShapeTest,
    ::testing::Values(ShapeCase{"Box", [] { return engine::MeshFactory::Box(); }, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
                      ShapeCase{"Sphere", [] { return engine::MeshFactory::Sphere(16, 8); }, {-1, -1, -1}, {1, 1, 1}},
                      ShapeCase{"Cylinder", [] { return engine::MeshFactory::Cylinder(12); }, {-1, 0, -1}, {1, 1, 1}},
                      ShapeCase{"Plane", [] { return engine::MeshFactory::Plane(); }, {-0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}},
                      ShapeCase{"Disc", [] { return engine::MeshFactory::Disc(12); }, {-1, 0, -1}, {1, 0, 1}},
                      ShapeCase{"Strip", [] {
                                    MeshData m;
                                    // The width is shared between both sides of the centre line,
                                    // so 0.2 gives x from -0.1 to 0.1, while the length runs from
                                    // end to end without overhang.
                                    engine::MeshFactory::AppendGroundStrip(m, {0, 0, 0}, {0, 0, 4}, 0.2f);
                                    return m;
                                }, {-0.1f, 0, 0}, {0.1f, 0, 4}},
                      ShapeCase{"Ring", [] {
                                    MeshData m;
                                    engine::MeshFactory::AppendGroundArc(m, {0, 0, 0}, 1.0f, 2.0f, 0.0f, 360.0f, 32);
                                    return m;
                                }, {-2, 0, -2}, {2, 0, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MeshFactoryArcTest, AnArcRunsFromForwardTowardsTheRight) {
    // A quarter from 0 to 90 degrees: from +z round to +x, never into -x or -z.
    MeshData mesh;
    engine::MeshFactory::AppendGroundArc(mesh, {0, 0, 0}, 0.9f, 1.1f, 0.0f, 90.0f, 8);
    for (const auto& v : mesh.vertices) {
        // The small slack is for rounding: the cosine of 90 degrees in floats is a tiny number
        // that may fall just below zero.
        EXPECT_GE(v.position.x, -1e-5f);
        EXPECT_GE(v.position.z, -1e-5f);
    }
    // The order of the appended vertices matters here: the first lies on the inner edge at the
    // start angle, the last on the outer edge at the end angle.
    EXPECT_NEAR(mesh.vertices.front().position.z, 0.9f, 1e-5f);
    EXPECT_NEAR(mesh.vertices.back().position.x, 1.1f, 1e-5f);
}

TEST(MeshFactoryStripTest, AZeroLengthStripAddsNothing) {
    MeshData mesh;
    // With both ends at the same point the strip has no direction to lay its width across, so
    // neither list may grow.
    engine::MeshFactory::AppendGroundStrip(mesh, {1, 0, 1}, {1, 0, 1}, 0.5f);
    EXPECT_TRUE(mesh.vertices.empty());
    EXPECT_TRUE(mesh.indices.empty());
}

} // namespace
