/*
 * Builds the matrices that take world points to OpenGL clip space and uses the same ones to place
 * a world point on the screen, so overlay positions agree with a picture drawn through
 * ViewProjection.
 */
#include "engine/render/RenderCamera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

namespace engine::CameraMath {

Mat4 ViewMatrix(const RenderCamera& camera) {
    const Mat4 cameraToWorld = glm::translate(Mat4(1.0f), camera.position) * glm::mat4_cast(camera.rotation);
    const Mat4 gameToGl = glm::scale(Mat4(1.0f), Vec3{1.0f, 1.0f, -1.0f});
    // Read right to left: world to camera frame first, then the z mirror.
    return gameToGl * glm::inverse(cameraToWorld);
}

Mat4 ProjectionMatrix(const RenderCamera& camera, float aspect) {
    const float fov = std::clamp(camera.verticalFieldOfView, 1.0f, 179.0f) * Mathf::Deg2Rad;
    return glm::perspective(fov, std::max(aspect, 1e-4f), camera.nearClip, camera.farClip);
}

Mat4 ViewProjection(const RenderCamera& camera, int viewportWidth, int viewportHeight) {
    const float aspect = static_cast<float>(std::max(viewportWidth, 1)) / static_cast<float>(std::max(viewportHeight, 1));
    return ProjectionMatrix(camera, aspect) * ViewMatrix(camera);
}

ScreenPoint WorldToScreen(const RenderCamera& camera, int viewportWidth, int viewportHeight, const Vec3& world) {
    ScreenPoint point;
    point.depth = glm::dot(world - camera.position, camera.rotation * Vec3{0, 0, 1});
    const Vec4 clip = ViewProjection(camera, viewportWidth, viewportHeight) * Vec4(world, 1.0f);
    // At or behind the camera the divide would blow up or mirror the point, so pixels stay (0, 0);
    // depth is already set for inFront.
    if (clip.w <= 1e-6f) return point;
    const Vec2 ndc{clip.x / clip.w, clip.y / clip.w};
    // y is flipped because pixels count down from the top: ndc y = 1 gives row 0.
    point.pixels = {(ndc.x * 0.5f + 0.5f) * static_cast<float>(viewportWidth),
                    (0.5f - ndc.y * 0.5f) * static_cast<float>(viewportHeight)};
    return point;
}

} // namespace engine::CameraMath
