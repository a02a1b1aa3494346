#pragma once
#include <vector>

#include "engine/core/Runtime.h"

namespace engine {

class ImGuiLayer;
class Renderer;
class SceneDrawer;
class Window;

// The frame loop's render phase: after LateUpdate it lets every drawer submit its part of the world,
// draws the picture, then lets them draw the overlay and draws that on top. The picture stays in the
// window's back buffer for the caller to capture and show. None of the parts is owned.
class RenderSystem final : public EngineSystem {
public:
    RenderSystem(Window& window, Renderer& renderer, ImGuiLayer* overlay);
    ~RenderSystem() override; // leaves the frame loop

    void AddDrawer(SceneDrawer* drawer);
    void RemoveDrawer(SceneDrawer* drawer);

    void Render() override;

    // While paused the render phase draws nothing and the window keeps its last picture (a capture
    // run skips drawing the frames before the one it keeps).
    void SetPaused(bool paused) { _paused = paused; }
    bool paused() const { return _paused; }

    // Processor time the last render phase took on this thread, in seconds (for the benchmark's split
    // between the game's logic and drawing).
    double lastRenderCpuSeconds() const { return _lastRenderCpuSeconds; }
    int renderedFrames() const { return _renderedFrames; }

private:
    Window& _window;
    Renderer& _renderer;
    ImGuiLayer* _overlay;
    std::vector<SceneDrawer*> _drawers;
    double _lastRenderCpuSeconds = 0.0;
    int _renderedFrames = 0;
    bool _paused = false;
};

} // namespace engine
