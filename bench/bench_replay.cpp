// What keeping the goal replay costs the match: one frame taken into the ring, beside one frame of
// the match's logic on the real match scene in open play, and the ring's memory. In the window the
// drawing has already worked out every player's joints by the time the frame is taken, so the frame
// taken is measured after them; the cost of working them out as well is reported beside it, for a
// run where nothing else reads them.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <memory>

#include "engine/animation/Animator.h"
#include "game/matchday/HeadlessMatchDay.h"
#include "game/matchday/ScratchPreferenceStore.h"
#include "game/render/MatchSceneView.h"
#include "game/replay/ReplayRecorder.h"
#include "game/sounds/GameSounds.h"
#include "match/entities/Player.h"
#include "match/entities/Team.h"
#include "match/management/MatchManager.h"
#include "scenes/GameSetup.h"
#include "SimulatedGame.h"

namespace {

using bench::TheGame;

using Clock = std::chrono::steady_clock;

double Micros(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

// Every player's joints, read as the drawing reads them.
void PoseEveryone(const MatchSceneView& view) {
    engine::BonePositions bones;
    for (const auto& ref : view.players())
        if (const Player* player = ref.Get(); player && player->Animator()) {
            player->Animator()->GetBoneWorldPositions(bones);
            benchmark::DoNotOptimize(bones);
        }
}

// A match played on from its kick-off, brought back to a fresh one whenever play stops.
bool ToOpenPlay(HeadlessMatchDay& match) {
    match.Begin();
    for (int frame = 0; frame < 60 * 60 && !match.Finished(); ++frame) {
        if (match.InOpenPlay()) return true;
        if (MatchManager* manager = match.Manager(); manager && frame > 5 * 60)
            if (const char* awaited = manager->AwaitedRestart(); awaited && std::strcmp(awaited, "kick-off") == 0)
                for (Team* team : {manager->TeamAway, manager->TeamHome})
                    if (team && team->HasKickOff) team->OnTakeKickOff.Invoke();
        match.Step();
    }
    return match.InOpenPlay();
}

void BM_ReplayFrameTaken(benchmark::State& state) {
    TheGame();
    HeadlessMatchDay::Options options;
    options.seed = 1;
    HeadlessMatchDay match(options);
    if (!ToOpenPlay(match)) {
        state.SkipWithError("the match never reached open play");
        return;
    }
    MatchSceneView view;
    view.Refresh();
    auto recorder = std::make_unique<ReplayRecorder>();
    double logic = 0, poses = 0, taken = 0;
    long frames = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        match.Step();
        const auto stepped = Clock::now();
        PoseEveryone(view);
        const auto posed = Clock::now();
        recorder->Record(view);
        const auto done = Clock::now();
        logic += Micros(stepped - start);
        poses += Micros(posed - stepped);
        taken += Micros(done - posed);
        ++frames;
        state.SetIterationTime(std::chrono::duration<double>(done - posed).count());
        if (!match.InOpenPlay() && !ToOpenPlay(match)) {
            state.SkipWithError("the match never reached open play again");
            break;
        }
        view.Refresh();
    }
    if (frames == 0) return;
    state.counters["frameLogicMicros"] = logic / frames;
    state.counters["posesMicros"] = poses / frames;
    state.counters["takenMicros"] = taken / frames;
    state.counters["takenShareOfLogicPercent"] = 100.0 * taken / logic;
    state.counters["withPosesShareOfLogicPercent"] = 100.0 * (taken + poses) / logic;
    state.counters["ringMegabytes"] = static_cast<double>(ReplayRecorder::MemoryBytes()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_ReplayFrameTaken)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(6000);

} // namespace
