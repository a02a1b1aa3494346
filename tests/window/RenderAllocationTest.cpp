// Drawing a frame of the match allocates nothing once the first frames have sized the renderer's
// lists: counted through the global allocation functions of this test program (the GL driver and
// the overlay library use their own).
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <new>

#include "engine/platform/Window.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/ImGuiLayer.h"
#include "game/render/MatchDrawer.h"
#include "game/render/TouchControls.h"
#include "support/MatchHarness.h"

// The sanitizers bring allocation functions of their own; under them the count is left out.
#if defined(__SANITIZE_ADDRESS__)
#define BRENNICUP_COUNT_ALLOCATIONS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BRENNICUP_COUNT_ALLOCATIONS 0
#endif
#endif
#ifndef BRENNICUP_COUNT_ALLOCATIONS
#define BRENNICUP_COUNT_ALLOCATIONS 1
#endif

namespace {
bool g_counting = false;
long g_allocations = 0;
} // namespace

#if BRENNICUP_COUNT_ALLOCATIONS
void* operator new(std::size_t size) {
    if (g_counting) ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    if (g_counting) ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#endif

namespace {

TEST(RenderAllocationTest, DrawingAFrameOfTheMatchAllocatesNothing) {
    if (!BRENNICUP_COUNT_ALLOCATIONS) GTEST_SKIP() << "not counted under the sanitizers";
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
        g_allocations = 0;
        g_counting = true;
        renderSystem.Render();
        g_counting = false;
        allocations += g_allocations;
        window->SwapBuffers();
    }
    EXPECT_EQ(allocations, 0);
    EXPECT_GT(renderer.lastFrameStats().instances, 500) << "the match was drawn";
}

} // namespace
