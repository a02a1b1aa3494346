#pragma once
#include "engine/math/Math.h"

namespace engine {

// Where the picture is taken from, in the game's frame (y up, +z forward, +x right): the camera
// looks along its rotation's +z with its +y up and its +x to the right of the screen.
struct RenderCamera {
    Vec3 position{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
    float verticalFieldOfView = 30.0f; // degrees
    float nearClip = 0.5f;
    float farClip = 800.0f;
};

// A point of the world on the screen: pixels from the top-left corner (the overlay's convention).
struct ScreenPoint {
    Vec2 pixels{0, 0};
    // Distance in front of the camera along its view direction; not positive behind it.
    float depth = 0.0f;
    bool inFront() const { return depth > 0.0f; }
};

namespace CameraMath {

// World to OpenGL eye space. OpenGL looks down its -z, and its frame is mirrored against the game's,
// so the view matrix turns the game's forward into -z here and nowhere else; everything before it
// (meshes, transforms, lighting) stays in the game's frame. The mirror reverses the winding seen on
// screen, which the renderer allows for.
Mat4 ViewMatrix(const RenderCamera& camera);
// The usual OpenGL perspective projection (clip z from -w to w).
Mat4 ProjectionMatrix(const RenderCamera& camera, float aspect);
Mat4 ViewProjection(const RenderCamera& camera, int viewportWidth, int viewportHeight);
ScreenPoint WorldToScreen(const RenderCamera& camera, int viewportWidth, int viewportHeight, const Vec3& world);

} // namespace CameraMath

} // namespace engine
