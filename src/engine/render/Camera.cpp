/*
 * Finds the scene's active main camera, turns screen pixels into world rays and packs the camera's
 * settings into a RenderCamera for drawing. Rays and views read the object's transform on every
 * call, so moving the object takes effect at the next call.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

Camera* Camera::main() {
    for (GameObject* object : GameObject::FindGameObjectsWithTag(MainCameraTag))
        if (object->activeInHierarchy())
            if (Camera* camera = object->GetComponent<Camera>()) return camera;
    return nullptr;
}

Ray Camera::ScreenPointToRay(const Vec2& pixelsFromBottomLeft) const {
    return ScreenPointToRay(pixelsFromBottomLeft, Screen::width(), Screen::height());
}

Ray Camera::ScreenPointToRay(const Vec2& point, int screenWidth, int screenHeight) const {
    const float w = static_cast<float>(std::max(screenWidth, 1));
    const float h = static_cast<float>(std::max(screenHeight, 1));
    // The point on a plane one unit in front of the camera, in the camera's frame.
    const float halfHeight = std::tan(std::clamp(fieldOfView, 1.0f, 179.0f) * 0.5f * Mathf::Deg2Rad);
    const float halfWidth = halfHeight * w / h;
    // On an 800 by 600 screen with a 30 degree view, halfHeight is about 0.268 and halfWidth
    // 0.357. Pixel (400, 300) gives (0, 0, 1), straight ahead, and (800, 600) gives (0.357, 0.268,
    // 1).
    const Vec3 local{(point.x / w * 2.0f - 1.0f) * halfWidth, (point.y / h * 2.0f - 1.0f) * halfHeight, 1.0f};
    Ray ray;
    ray.origin = transform().position();
    ray.direction = glm::normalize(transform().rotation() * local);
    return ray;
}

RenderCamera Camera::View() const {
    RenderCamera view;
    view.position = transform().position();
    view.rotation = transform().rotation();
    view.verticalFieldOfView = fieldOfView;
    view.nearClip = nearClipPlane;
    view.farClip = farClipPlane;
    return view;
}

} // namespace engine
