// How long a start takes to reach the entry screen without a window: reading and checking the data
// folder, starting the services, building the entry screen and running its first frame, on a fresh
// data folder each time (the budget, window included, is 500 ms).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "scenes/GameSetup.h"
#include "scenes/MenuScenesBuilder.h"

static void BM_StartToTheEntryScreen(benchmark::State& state) {
    const std::filesystem::path fresh = std::filesystem::temp_directory_path() / "brennicup-bench-startup";
    for (auto _ : state) {
        std::filesystem::remove_all(fresh);
        engine::Runtime::Reset();
        GameSetupOptions options;
        options.persistentDataDir = fresh.string();
        GameSetup::Run(options);
        engine::SceneManager::LoadSceneNow(MenuScenesBuilder::EntryIndex);
        engine::Runtime::Step(1.0f / 60.0f);
        state.PauseTiming();
        GameSetup::Shutdown();
        engine::Runtime::Reset();
        state.ResumeTiming();
    }
    std::filesystem::remove_all(fresh);
}
BENCHMARK(BM_StartToTheEntryScreen)->Unit(benchmark::kMillisecond);
