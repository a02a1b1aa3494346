/*
 * Runs the render phase over a list of borrowed drawers, in the order they were added: first the
 * scene, then the overlay if there is one. The system joins Runtime when built and leaves it when
 * destroyed.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <ctime>

#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneDrawer.h"
#include "engine/ui/ImGuiLayer.h"

namespace engine {

namespace {
// Counts processor time of the calling thread, so time spent blocked or asleep is left out.
double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}
} // namespace

RenderSystem::RenderSystem(Window& window, Renderer& renderer, ImGuiLayer* overlay)
    : _window(window), _renderer(renderer), _overlay(overlay) {
    Runtime::AddSystem(this);
}

RenderSystem::~RenderSystem() { Runtime::RemoveSystem(this); }

void RenderSystem::AddDrawer(SceneDrawer* drawer) {
    // Null is ignored, and so is a drawer already listed, which would otherwise submit its scene
    // twice a frame.
    if (drawer && std::find(_drawers.begin(), _drawers.end(), drawer) == _drawers.end()) _drawers.push_back(drawer);
}

void RenderSystem::RemoveDrawer(SceneDrawer* drawer) {
    _drawers.erase(std::remove(_drawers.begin(), _drawers.end(), drawer), _drawers.end());
}

void RenderSystem::Render() {
    // Returning here leaves the frame count and the last time as they were.
    if (_paused) return;
    const double start = ThreadCpuSeconds();
    _renderer.BeginFrame(_window.drawableWidth(), _window.drawableHeight());
    for (SceneDrawer* drawer : _drawers) drawer->DrawScene(_renderer);
    _renderer.EndFrame();
    if (_overlay) {
        _overlay->BeginFrame();
        for (SceneDrawer* drawer : _drawers) drawer->DrawOverlay(_renderer);
        _overlay->EndFrame();
    }
    ++_renderedFrames;
    _lastRenderCpuSeconds = ThreadCpuSeconds() - start;
}

} // namespace engine
