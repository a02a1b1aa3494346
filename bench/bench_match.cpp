// The match as the simulator plays it, headless: one frame of open play with all 22 players on the
// real match scene (repeated, so the median and the spread show), and whole matches from the scene
// load to their end, as simulated seconds per CPU second; and the engine's per-frame hook dispatch
// on its own.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

#include "engine/core/Runtime.h"
#include "engine/scene/GameObject.h"
#include "game/matchday/HeadlessMatchDay.h"
#include "game/matchday/ScratchPreferenceStore.h"
#include "game/sounds/GameSounds.h"
#include "match/entities/Player.h"
#include "match/entities/Team.h"
#include "match/entities/TeamPlayer.h"
#include "match/management/MatchManager.h"
#include "scenes/GameSetup.h"
#include "SimulatedGame.h"

namespace {

using bench::TheGame;

constexpr float kFrame = 1.0f / 60.0f;

int ActivePlayers(const MatchManager& manager) {
    int count = 0;
    for (const Team* team : {manager.TeamAway, manager.TeamHome})
        if (team)
            for (const auto& teamPlayer : team->Players)
                if (teamPlayer && teamPlayer->Player && teamPlayer->Player->gameObject().activeInHierarchy()) ++count;
    return count;
}

// A match brought to open play. Should the teams not take the kick-off, the side that has it is told
// it did after a few seconds, so the frames measured are open play either way.
class OpenPlay {
public:
    explicit OpenPlay(std::uint32_t seed) {
        HeadlessMatchDay::Options options;
        options.seed = seed;
        _match = std::make_unique<HeadlessMatchDay>(options);
    }

    // False when no open play could be reached.
    bool Restart() {
        _match->Begin();
        int waitingFrames = 0;
        for (int frame = 0; frame < 60 * 60 && !_match->Finished(); ++frame) {
            if (_match->InOpenPlay()) return true;
            MatchManager* manager = _match->Manager();
            const char* awaited = manager ? manager->AwaitedRestart() : nullptr;
            waitingFrames = awaited && std::strcmp(awaited, "kick-off") == 0 ? waitingFrames + 1 : 0;
            if (waitingFrames > 5 * 60 && manager) {
                for (Team* team : {manager->TeamAway, manager->TeamHome})
                    if (team && team->HasKickOff) {
                        team->OnTakeKickOff.Invoke();
                        ++forcedKickOffs;
                        break;
                    }
                waitingFrames = 0;
            }
            _match->Step();
        }
        return _match->InOpenPlay();
    }

    HeadlessMatchDay& match() { return *_match; }
    int forcedKickOffs = 0;

private:
    std::unique_ptr<HeadlessMatchDay> _match;
};

void BM_OpenPlayFrame(benchmark::State& state) {
    TheGame();
    OpenPlay play(1);
    if (!play.Restart()) {
        state.SkipWithError("the match never reached open play");
        return;
    }
    int players = ActivePlayers(*play.match().Manager());
    int restarts = 0;
    for (auto _ : state) {
        play.match().Step();
        if (!play.match().InOpenPlay()) {
            // A stoppage: back to a fresh kick-off, outside the measured time.
            state.PauseTiming();
            ++restarts;
            if (!play.Restart()) {
                state.SkipWithError("the match never reached open play again");
                break;
            }
            state.ResumeTiming();
        }
    }
    state.counters["players"] = players;
    state.counters["restarts"] = restarts;
    state.counters["forcedKickOffs"] = play.forcedKickOffs;
}
BENCHMARK(BM_OpenPlayFrame)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

// Whole matches as `simulate` plays them (half length 3), a different seed each iteration.
void BM_SimulateMatch(benchmark::State& state) {
    TheGame();
    std::uint32_t seed = 1;
    double simulatedSeconds = 0.0;
    for (auto _ : state) {
        HeadlessMatchDay::Options options;
        options.seed = seed++;
        HeadlessMatchDay match(options);
        simulatedSeconds += match.Play().simulatedSeconds;
    }
    engine::Runtime::Reset();
    state.counters["simulatedSecondsPerCpuSecond"] = benchmark::Counter(simulatedSeconds, benchmark::Counter::kIsRate);
    state.counters["simulatedSecondsPerMatch"] =
        benchmark::Counter(simulatedSeconds, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SimulateMatch)->Unit(benchmark::kMillisecond)->Iterations(5);


// The per-frame hook dispatch alone, on a scene shaped like the match's: about 1,140 objects in small
// hierarchies, most of them bare transforms, 55 with per-frame work. One iteration is the four passes of
// a frame with one fixed step (Start, FixedUpdate, Start and Update, LateUpdate).
class Ticker final : public engine::Component {
public:
    void FixedUpdate() override { ++ticks; }
    void Update() override { ++ticks; }
    void LateUpdate() override { ++ticks; }
    long ticks = 0;
};
class Inert final : public engine::Component {};

void BM_HookDispatch(benchmark::State& state) {
    engine::Runtime::Reset();
    constexpr int kRoots = 100;
    constexpr int kBonesPerRoot = 10;
    constexpr int kBusyRoots = 55;
    for (int r = 0; r < kRoots; ++r) {
        engine::GameObject* root = engine::GameObject::Create("root");
        if (r < kBusyRoots) root->AddComponent<Ticker>();
        root->AddComponent<Inert>();
        engine::Transform* parent = &root->transform();
        for (int b = 0; b < kBonesPerRoot; ++b) {
            engine::GameObject* bone = engine::GameObject::Create("bone", parent);
            if (b % 2 == 0) parent = &bone->transform();
        }
    }
    for (int r = 0; r < 40; ++r) engine::GameObject::Create("loose");
    engine::Runtime::DispatchStart();
    for (auto _ : state) {
        engine::Runtime::DispatchStart();
        engine::Runtime::DispatchFixedUpdate();
        engine::Runtime::DispatchStartAndUpdate();
        engine::Runtime::DispatchLateUpdate();
    }
    state.counters["objects"] = kRoots * (kBonesPerRoot + 1) + 40;
    state.counters["busyComponents"] = kBusyRoots;
    // Five passes an iteration (DispatchStartAndUpdate is two).
    state.counters["secondsPerPass"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 5, benchmark::Counter::kIsRate |
                                                                            benchmark::Counter::kInvert);
    engine::Runtime::Reset();
}
BENCHMARK(BM_HookDispatch)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
