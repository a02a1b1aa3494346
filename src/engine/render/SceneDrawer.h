#pragma once

namespace engine {

class Renderer;

// Something that draws part of the world each frame: it submits meshes to the renderer (with the
// camera it wants), then, once the 3D picture is done, draws its part of the overlay (labels, the
// heads-up display) with the immediate-mode UI.
class SceneDrawer {
public:
    virtual ~SceneDrawer() = default;
    virtual void DrawScene(Renderer& renderer) = 0;
    virtual void DrawOverlay(const Renderer& renderer) {}
};

} // namespace engine
