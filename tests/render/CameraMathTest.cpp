// The one place the game's frame meets OpenGL's: the view matrix. Right stays right, up stays up,
// forward goes into the screen, and the mirror between the frames reverses the winding on screen.
#include <gtest/gtest.h>

#include "engine/render/RenderCamera.h"
#include "engine/render/Renderer.h"

namespace {

using engine::CameraMath::ViewMatrix;
using engine::CameraMath::ViewProjection;
using engine::CameraMath::WorldToScreen;
using engine::RenderCamera;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

struct ScreenCase {
    const char* name;
    Vec3 world;
    // -1 left of / above the centre, 0 on it, +1 right of / below it (pixels count down the screen).
    int right, down;
};

class CameraScreenTest : public ::testing::TestWithParam<ScreenCase> {};

// A camera at the origin looking along +z with +y up.
TEST_P(CameraScreenTest, PointsLandOnTheirSideOfTheScreen) {
    const RenderCamera camera;
    const engine::ScreenPoint p = WorldToScreen(camera, kWidth, kHeight, GetParam().world);
    ASSERT_TRUE(p.inFront());
    auto side = [](float v, float centre) { return v > centre + 0.5f ? 1 : v < centre - 0.5f ? -1 : 0; };
    EXPECT_EQ(side(p.pixels.x, kWidth / 2.0f), GetParam().right);
    EXPECT_EQ(side(p.pixels.y, kHeight / 2.0f), GetParam().down);
}

INSTANTIATE_TEST_SUITE_P(Directions, CameraScreenTest,
                         ::testing::Values(ScreenCase{"Ahead", {0, 0, 10}, 0, 0}, ScreenCase{"Right", {2, 0, 10}, 1, 0},
                                           ScreenCase{"Left", {-2, 0, 10}, -1, 0}, ScreenCase{"Up", {0, 2, 10}, 0, -1},
                                           ScreenCase{"Down", {0, -2, 10}, 0, 1},
                                           ScreenCase{"UpperRight", {3, 1, 20}, 1, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CameraMathTest, ForwardGoesDownOpenGlsMinusZ) {
    const RenderCamera camera;
    const Vec4 eye = ViewMatrix(camera) * Vec4(0, 0, 5, 1);
    EXPECT_NEAR(eye.z, -5.0f, 1e-5f);
    EXPECT_NEAR(eye.x, 0.0f, 1e-5f);
    EXPECT_LT(WorldToScreen(camera, kWidth, kHeight, {0, 0, -5}).depth, 0.0f) << "behind the camera";
}

TEST(CameraMathTest, ATurnedCameraSeesWhatItFaces) {
    // Beside the right touch line looking across at the centre spot, as the broadcast camera does:
    // the centre spot in the middle, the away goal (+z) to the right, the far touch line above.
    RenderCamera camera;
    camera.position = {42, 20, 0};
    camera.rotation = engine::Quaternion::LookRotation(Vec3{0, 0, 0} - camera.position);
    const Vec2 centre = WorldToScreen(camera, kWidth, kHeight, {0, 0, 0}).pixels;
    EXPECT_NEAR(centre.x, kWidth / 2.0f, 0.5f);
    EXPECT_NEAR(centre.y, kHeight / 2.0f, 0.5f);
    EXPECT_GT(WorldToScreen(camera, kWidth, kHeight, {0, 0, 10}).pixels.x, centre.x);
    EXPECT_LT(WorldToScreen(camera, kWidth, kHeight, {0, 0, -10}).pixels.x, centre.x);
    EXPECT_LT(WorldToScreen(camera, kWidth, kHeight, {-30, 0, 0}).pixels.y, centre.y);
}

// The renderer culls faces whose corners reach the screen counter-clockwise: the meshes wind
// counter-clockwise about their outward normals in the game's frame, and the mirror turns that round.
TEST(CameraMathTest, AFaceTowardsTheCameraReachesTheScreenClockwise) {
    RenderCamera camera;
    camera.position = {3, 4, -10};
    camera.rotation = engine::Quaternion::LookRotation(Vec3{0, 0, 0} - camera.position);
    // A triangle at the origin whose right-hand normal points at the camera.
    const Vec3 n = glm::normalize(camera.position);
    const Vec3 u = glm::normalize(glm::cross(n, Vec3{0, 1, 0}));
    const Vec3 v = glm::cross(n, u);
    const Vec3 a = -u, b = u, c = v;
    ASSERT_GT(glm::dot(glm::cross(b - a, c - a), n), 0.0f);
    const auto ndc = [&](const Vec3& p) {
        const Vec4 clip = ViewProjection(camera, kWidth, kHeight) * Vec4(p, 1.0f);
        return Vec2{clip.x / clip.w, clip.y / clip.w};
    };
    const Vec2 pa = ndc(a), pb = ndc(b), pc = ndc(c);
    const float signedArea = (pb.x - pa.x) * (pc.y - pa.y) - (pc.x - pa.x) * (pb.y - pa.y);
    EXPECT_LT(signedArea, 0.0f);
}

TEST(CameraMathTest, TheNearAndFarClipsBoundTheDepthRange) {
    RenderCamera camera;
    camera.nearClip = 1.0f;
    camera.farClip = 100.0f;
    const auto depth = [&](float z) {
        const Vec4 clip = ViewProjection(camera, kWidth, kHeight) * Vec4(0, 0, z, 1);
        return clip.z / clip.w;
    };
    EXPECT_NEAR(depth(1.0f), -1.0f, 1e-4f);
    EXPECT_NEAR(depth(100.0f), 1.0f, 1e-4f);
    EXPECT_LT(depth(10.0f), depth(50.0f));
}

TEST(SegmentMatrixTest, LaysTheUnitCylinderBetweenTwoPoints) {
    struct Case {
        Vec3 a, b;
        float radius;
    };
    const Case cases[] = {{{0, 0, 0}, {0, 2, 0}, 0.1f}, {{1, 1, 1}, {1, 1, 3}, 0.3f}, {{0, 0, 0}, {0, -1, 0}, 0.05f},
                          {{-2, 0.5f, 4}, {3, 1.5f, -1}, 0.2f}};
    for (const Case& c : cases) {
        const engine::Mat4 m = engine::Renderer::SegmentMatrix(c.a, c.b, c.radius);
        const Vec3 foot = Vec3(m * Vec4(0, 0, 0, 1));
        const Vec3 top = Vec3(m * Vec4(0, 1, 0, 1));
        const Vec3 rim = Vec3(m * Vec4(1, 0, 0, 1)) - foot;
        const Vec3 rim2 = Vec3(m * Vec4(0, 0, 1, 1)) - foot;
        EXPECT_NEAR(glm::length(foot - c.a), 0.0f, 1e-5f);
        EXPECT_NEAR(glm::length(top - c.b), 0.0f, 1e-5f);
        EXPECT_NEAR(glm::length(rim), c.radius, 1e-5f);
        EXPECT_NEAR(glm::length(rim2), c.radius, 1e-5f);
        EXPECT_NEAR(glm::dot(rim, c.b - c.a), 0.0f, 1e-5f);
        EXPECT_NEAR(glm::dot(rim2, c.b - c.a), 0.0f, 1e-5f);
    }
}

} // namespace
