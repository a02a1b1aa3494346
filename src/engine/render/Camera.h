#pragma once
#include "engine/math/Math.h"
#include "engine/render/RenderCamera.h"
#include "engine/scene/Component.h"

namespace engine {

// A ray in the world: where it starts and the unit direction it goes.
struct Ray {
    Vec3 origin{0, 0, 0};
    Vec3 direction{0, 0, 1};
};

// A camera on a scene object: it looks along its object's +z with the object's +y up. The scene's
// main camera is the one whose object is tagged "MainCamera". Screen points are pixels from the
// bottom-left corner of the Screen, as input gives them.
class Camera : public Component {
public:
    static constexpr const char* MainCameraTag = "MainCamera";

    float fieldOfView = 30.0f; // vertical, degrees
    float nearClipPlane = 0.5f;
    float farClipPlane = 800.0f;

    // The first active camera tagged "MainCamera", or null.
    static Camera* main();

    // The ray from the camera's position through a screen point, for a screen of the given size
    // (the Screen's by default).
    Ray ScreenPointToRay(const Vec2& pixelsFromBottomLeft) const;
    Ray ScreenPointToRay(const Vec2& pixelsFromBottomLeft, int screenWidth, int screenHeight) const;

    // What the renderer draws through this camera.
    RenderCamera View() const;
};

} // namespace engine
