// How long the game takes to synthesise all its sounds at start-up (the budget is 100 ms).
#include <benchmark/benchmark.h>

#include "engine/audio/VoiceMixer.h"
#include "game/sounds/GameSounds.h"

static void BM_SynthesiseAllGameSounds(benchmark::State& state) {
    for (auto _ : state) {
        GameSounds sounds;
        benchmark::DoNotOptimize(sounds.all()[0]->data().data());
    }
}
BENCHMARK(BM_SynthesiseAllGameSounds)->Unit(benchmark::kMillisecond);

// One device buffer (1024 samples) with every voice busy: the audio callback's worst case.
static void BM_MixAllVoices(benchmark::State& state) {
    const auto clip = GameSounds::Shared().ForId(GameSounds::kMatchAmbience);
    engine::VoiceMixer mixer;
    for (int i = 0; i < engine::AudioBackend::kMaxVoices; ++i)
        mixer.Start(i, clip.get(), {0.5f, 1.0f + 0.01f * static_cast<float>(i), true, false}, 0.1 * i);
    std::vector<float> buffer(1024);
    for (auto _ : state) {
        mixer.Mix(buffer.data(), static_cast<int>(buffer.size()));
        benchmark::DoNotOptimize(buffer.data());
    }
}
BENCHMARK(BM_MixAllVoices)->Unit(benchmark::kMicrosecond);
