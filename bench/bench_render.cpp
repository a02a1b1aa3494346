// One frame of a spectated match in the window: the game's logic (input, fixed steps with physics,
// updates, routines, animators, the camera) plus the render phase's submission (the match drawn into
// the renderer, the GL calls, the overlay). Time is the thread's processor time for those two, per
// frame; the counters split it into logic and drawing and give the logic's share. The swap that
// shows the picture, and the software rasteriser's own threads, are not counted.
//
// Needs a display: run it under xvfb-run. Without one it reports that and measures nothing.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <time.h>

#include <memory>
#include <string>

#include "engine/platform/Window.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/ImGuiLayer.h"
#include "game/matchday/HeadlessMatchDay.h"
#include "game/render/MatchDrawer.h"
#include "scenes/GameSetup.h"

namespace {

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The window and the drawing, made once for every run of the benchmark.
struct WindowedMatch {
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::Renderer> renderer;
    std::unique_ptr<engine::ImGuiLayer> overlay;
    std::unique_ptr<engine::RenderSystem> renderSystem;
    std::unique_ptr<MatchDrawer> drawer;
    std::unique_ptr<HeadlessMatchDay> day;
    std::string error;

    WindowedMatch() {
        GameSetupOptions setup;
        setup.headless = true;
        setup.bothSidesComputerControlled = true;
        GameSetup::Run(setup);
        engine::WindowSettings settings;
        settings.vsync = false;
        window = engine::Window::Open(settings, error);
        if (!window) return;
        renderer = std::make_unique<engine::Renderer>();
        overlay = std::make_unique<engine::ImGuiLayer>(*window);
        renderSystem = std::make_unique<engine::RenderSystem>(*window, *renderer, overlay.get());
        drawer = std::make_unique<MatchDrawer>(*renderer);
        renderSystem->AddDrawer(drawer.get());
        day = std::make_unique<HeadlessMatchDay>(HeadlessMatchDay::Options{});
    }

    void Begin() {
        day->Begin();
        // Past the kick-off broadcasts into open play.
        for (int i = 0; i < 300; ++i) Frame();
    }

    bool Frame() {
        SDL_Event event;
        while (SDL_PollEvent(&event)) overlay->ProcessEvent(event);
        const bool going = day->Step();
        window->SwapBuffers();
        return going;
    }
};

WindowedMatch& Shared() {
    static WindowedMatch* match = new WindowedMatch();
    return *match;
}

void BM_WindowedMatchFrame(benchmark::State& state) {
    WindowedMatch& match = Shared();
    if (!match.window) {
        state.SkipWithError(("no window (" + match.error + "); run under xvfb-run").c_str());
        return;
    }
    match.Begin();
    double logic = 0.0, drawing = 0.0;
    for (auto _ : state) {
        const double start = ThreadCpuSeconds();
        const bool going = match.day->Step();
        const double frame = ThreadCpuSeconds() - start;
        const double render = match.renderSystem->lastRenderCpuSeconds();
        state.SetIterationTime(frame);
        logic += frame - render;
        drawing += render;
        match.window->SwapBuffers();
        if (!going) {
            state.PauseTiming();
            match.Begin();
            state.ResumeTiming();
        }
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["logic_ms"] = logic / frames * 1e3;
    state.counters["render_submit_ms"] = drawing / frames * 1e3;
    state.counters["logic_share"] = logic / (logic + drawing);
    state.counters["instances"] = match.renderer->lastFrameStats().instances;
    state.counters["draw_calls"] = match.renderer->lastFrameStats().drawCalls;
}

BENCHMARK(BM_WindowedMatchFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(600);

} // namespace
