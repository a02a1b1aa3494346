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
#include "engine/ui/ImGuiLayer.h"
#include "game/render/MatchDrawer.h"
#include "game/render/TouchControls.h"
#include "support/CountedAllocations.h"
#include "support/MatchHarness.h"


namespace {

TEST(RenderAllocationTest, DrawingAFrameOfTheMatchAllocatesNothing) {
    if (!CountedAllocations::Available) GTEST_SKIP() << "not counted under the sanitizers";
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run (make test-window)";
    matchtest::MatchHarness::Options options;
    options.bothSidesComputerControlled = false;
    matchtest::MatchHarness harness(options);
    std::string error;
    engine::WindowSettings settings;
    settings.vsync = false;
    auto window = engine::Window::Open(settings, error);
    ASSERT_NE(window, nullptr) << error;
    engine::Renderer renderer;
    engine::ImGuiLayer overlay(*window);
    engine::RenderSystem renderSystem(*window, renderer, &overlay);
    MatchDrawer drawer(renderer);
    renderSystem.AddDrawer(&drawer);
    drawer.SetTouchControls(TouchControls::Create(1280.0f, 720.0f));
    ASSERT_TRUE(harness.StartMatch());

    // Past the broadcasts into open play; the ball's trail and the labels come and go.
    harness.Step(240);
    long allocations = 0;
    for (int frame = 0; frame < 120; ++frame) {
        harness.Step();
        SDL_Event event;
        while (SDL_PollEvent(&event)) overlay.ProcessEvent(event);
        {
            CountedAllocations::Scope counted;
            renderSystem.Render();
            allocations += counted.Count();
        }
        window->SwapBuffers();
    }
    EXPECT_EQ(allocations, 0);
    EXPECT_GT(renderer.lastFrameStats().instances, 500) << "the match was drawn";
}

} // namespace
