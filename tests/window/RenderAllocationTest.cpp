// Drawing a frame of the match allocates nothing once the first frames have sized the renderer's
// lists: counted through the global allocation functions of this test program (the GL driver and
// the overlay library use their own).
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>

#include "engine/platform/Window.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneDrawer.h"
#include "engine/ui/ImGuiLayer.h"
#include "game/render/MatchDrawer.h"
#include "game/render/TouchControls.h"
#include "game/replay/GoalReplay.h"
#include "support/CountedAllocations.h"
#include "support/MatchHarness.h"
#include "ui/MenuFactory.h"

namespace {

// The match scene, headless, drawn into a window of its own by the match drawer.
struct DrawnMatch {
    explicit DrawnMatch(const matchtest::MatchHarness::Options& options = {}) : harness(options) {
        engine::WindowSettings settings;
        settings.vsync = false;
        window = engine::Window::Open(settings, error);
        if (!window) return;
        renderer = std::make_unique<engine::Renderer>();
        overlay = std::make_unique<engine::ImGuiLayer>(*window);
        renderSystem = std::make_unique<engine::RenderSystem>(*window, *renderer, overlay.get());
        drawer = std::make_unique<MatchDrawer>(*renderer);
    }
    void HandleWindowEvents() {
        SDL_Event event;
        while (SDL_PollEvent(&event)) overlay->ProcessEvent(event);
    }

    matchtest::MatchHarness harness;
    std::string error;
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::Renderer> renderer;
    std::unique_ptr<engine::ImGuiLayer> overlay;
    std::unique_ptr<engine::RenderSystem> renderSystem;
    std::unique_ptr<MatchDrawer> drawer;
};

TEST(RenderAllocationTest, DrawingAFrameOfTheMatchAllocatesNothing) {
    if (!CountedAllocations::Available) GTEST_SKIP() << "not counted under the sanitizers";
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run (make test-window)";
    matchtest::MatchHarness::Options options;
    options.bothSidesComputerControlled = false;
    DrawnMatch match(options);
    ASSERT_NE(match.window, nullptr) << match.error;
    auto& [harness, error, window, renderer, overlay, renderSystem, drawer] = match;
    renderSystem->AddDrawer(drawer.get());
    drawer->SetTouchControls(TouchControls::Create(1280.0f, 720.0f));
    ASSERT_TRUE(harness.StartMatch());

    // Past the broadcasts into open play; the ball's trail and the labels come and go.
    harness.Step(240);
    long allocations = 0;
    for (int frame = 0; frame < 120; ++frame) {
        harness.Step();
        match.HandleWindowEvents();
        {
            CountedAllocations::Scope counted;
            renderSystem->Render();
            allocations += counted.Count();
        }
        window->SwapBuffers();
    }
    EXPECT_EQ(allocations, 0);
    EXPECT_GT(renderer->lastFrameStats().instances, 500) << "the match was drawn";
}

// The match drawer's own work for a frame (what it submits to the renderer), counted apart from the
// GL driver's: the software driver builds a shader the first time a kind of drawing is asked of it
// and allocates for it through the same functions.
class CountedDrawer final : public engine::SceneDrawer {
public:
    explicit CountedDrawer(engine::SceneDrawer& drawer) : _drawer(drawer) {}
    void DrawScene(engine::Renderer& renderer) override {
        CountedAllocations::Scope counted;
        _drawer.DrawScene(renderer);
        if (counting) allocations += counted.Count();
    }
    void DrawOverlay(const engine::Renderer& renderer) override {
        CountedAllocations::Scope counted;
        _drawer.DrawOverlay(renderer);
        if (counting) allocations += counted.Count();
    }
    bool counting = false;
    long allocations = 0;

private:
    engine::SceneDrawer& _drawer;
};

// The same for a goal's replay: its frames come from the ring, through its own cameras.
TEST(RenderAllocationTest, DrawingAReplayFrameAllocatesNothing) {
    if (!CountedAllocations::Available) GTEST_SKIP() << "not counted under the sanitizers";
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run (make test-window)";
    DrawnMatch match;
    ASSERT_NE(match.window, nullptr) << match.error;
    auto& [harness, error, window, renderer, overlay, renderSystem, drawer] = match;
    CountedDrawer counted(*drawer);
    renderSystem->AddDrawer(&counted);
    ui::LoadUiLooks();
    GoalReplay replay;
    drawer->SetReplay(&replay);
    renderSystem->SetPaused(true); // the kick-off need not be drawn
    ASSERT_TRUE(harness.StartMatch());
    ASSERT_TRUE(harness.RunUntil([&] { return harness.BallInPlay(); }, 20.0f));
    // Four seconds of play seen live, as a player sees the match before its first goal.
    renderSystem->SetPaused(false);
    for (int frame = 0; frame < 240; ++frame) {
        harness.Step();
        replay.AfterFrame();
    }
    renderSystem->SetPaused(true);
    harness.ShootAGoalForTheHomeSide();
    for (int frame = 0; frame < 240 && !replay.Playing(); ++frame) {
        harness.Step();
        replay.AfterFrame();
    }
    ASSERT_TRUE(replay.Playing());

    int frames = 0;
    // Every third frame of the replay, drawn here alone (the frame loop's own drawing stays off), so
    // all three cameras are seen at a third of the cost.
    counted.counting = true;
    for (; replay.Playing(); ++frames) {
        harness.Step(); // held: input sampled, nothing else
        match.HandleWindowEvents();
        if (frames % 3 == 0) {
            renderSystem->SetPaused(false);
            renderSystem->Render();
            renderSystem->SetPaused(true);
            window->SwapBuffers();
        }
        replay.AfterFrame();
    }
    EXPECT_EQ(counted.allocations, 0);
    EXPECT_GT(frames, 300);
    EXPECT_GT(renderer->lastFrameStats().instances, 300) << "the replay was drawn";
}

} // namespace
