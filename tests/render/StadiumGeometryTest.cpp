// The fixed meshes of the ground: the lines lie just above the grass where the markings say, the
// grass's bands fall on the halfway line, and the stands face the pitch.
#include <gtest/gtest.h>

#include <cmath>

#include "game/render/MatchTextures.h"
#include "game/render/StadiumGeometry.h"
#include "scenes/PitchMarkings.h"

namespace {

using engine::MeshData;
using engine::Vec3;

// Whether some triangle of the mesh covers the point seen from above.
bool Covers(const MeshData& mesh, float x, float z) {
    for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
        const Vec3& a = mesh.vertices[mesh.indices[t]].position;
        const Vec3& b = mesh.vertices[mesh.indices[t + 1]].position;
        const Vec3& c = mesh.vertices[mesh.indices[t + 2]].position;
        auto side = [](const Vec3& p, const Vec3& q, float px, float pz) { return (q.x - p.x) * (pz - p.z) - (q.z - p.z) * (px - p.x); };
        const float s1 = side(a, b, x, z), s2 = side(b, c, x, z), s3 = side(c, a, x, z);
        if ((s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0)) return true;
    }
    return false;
}

TEST(StadiumGeometryTest, LinesArcsAndSpotsArePaintedWhereTheMarkingsAre) {
    PitchMarkings markings;
    markings.lineWidth = 0.12f;
    markings.AddSegment({-30, 0, 0}, {30, 0, 0});
    markings.AddCircle({0, 0, 0}, 9.15f);
    markings.AddSpot({0, 0, 11}, 0.15f);
    markings.AddArc({0, 0, -34}, 9.15f, 0.0f, 90.0f);
    MeshData mesh;
    StadiumGeometry::BuildMarkings(markings, mesh);

    for (const auto& v : mesh.vertices) EXPECT_NEAR(v.position.y, StadiumGeometry::kLineLift, 1e-6f);
    struct Probe {
        float x, z;
        bool painted;
    };
    const Probe probes[] = {{10, 0, true},       {10, 0.05f, true}, {10, 0.2f, false}, {0, 9.15f, true},
                            {9.15f, 0, true},    {0, 8.9f, false},  {0, 11, true},     {0.3f, 11, false},
                            {0, -34 + 9.15f, true}, {9.15f, -34, true}, {-9.15f, -34, false}, {30.05f, 0, true}};
    for (const Probe& p : probes) EXPECT_EQ(Covers(mesh, p.x, p.z), p.painted) << p.x << ", " << p.z;
}

TEST(StadiumGeometryTest, TheGrassBandsMeetOnTheHalfwayLineAndTheGoalLines) {
    MeshData mesh;
    StadiumGeometry::BuildGrass(mesh);
    ASSERT_EQ(mesh.vertices.size(), 4u);
    // v = z / repeat: a whole number of repeats between the halfway line and each goal line.
    for (const auto& v : mesh.vertices) EXPECT_NEAR(v.uv.y, v.position.z / MatchTextures::kGrassRepeat, 1e-5f);
    const float repeatsToGoalLine = 45.0f / MatchTextures::kGrassRepeat;
    EXPECT_NEAR(repeatsToGoalLine, std::round(repeatsToGoalLine), 1e-5f);
    EXPECT_GE(StadiumGeometry::GroundHalfWidth(), 30.0f);
    EXPECT_GE(StadiumGeometry::GroundHalfLength(), 45.0f);
}

TEST(StadiumGeometryTest, TheStandsRiseAwayFromThePitchAndFaceIt) {
    MeshData mesh;
    StadiumGeometry::BuildStands(mesh);
    ASSERT_FALSE(mesh.vertices.empty());
    for (const auto& v : mesh.vertices) {
        // Outside the grass, above the ground, normals up and in towards the middle.
        EXPECT_TRUE(std::abs(v.position.x) > StadiumGeometry::GroundHalfWidth() ||
                    std::abs(v.position.z) > StadiumGeometry::GroundHalfLength());
        EXPECT_GT(v.position.y, 0.0f);
        EXPECT_GT(v.normal.y, 0.3f);
        EXPECT_LT(glm::dot(Vec3{v.normal.x, 0, v.normal.z}, Vec3{v.position.x, 0, v.position.z}), 0.0f);
    }
}

TEST(StadiumGeometryTest, TheNetHangsBehindTheGoalLine) {
    MeshData mesh;
    StadiumGeometry::BuildGoalNet(mesh);
    ASSERT_FALSE(mesh.vertices.empty());
    for (const auto& v : mesh.vertices) {
        EXPECT_LE(v.position.z, 0.0f);
        EXPECT_GE(v.position.z, -2.0f - 1e-4f);
        EXPECT_LE(std::abs(v.position.x), StadiumGeometry::GoalFrameHalfWidth() + 0.1f);
        EXPECT_LE(v.position.y, StadiumGeometry::GoalCrossbarHeight() + 0.1f);
    }
}

} // namespace
