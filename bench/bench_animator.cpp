// One animator update for a full match's players: 20 outfield players and 2 goalkeepers, each with
// the parameter writes the game's states make every frame, some of them kicking, tackling or
// diving, with an IK callback on the keepers.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "match/animation/MatchAnimationBehaviours.h"

namespace {

using namespace engine;

// Plays a fixed script on 22 animators and times it frame by frame. Constructing Match empties the
// runtime, seeds the random numbers, loads the two controllers, creates the players and runs a
// warm-up, all before the timed loop. After that one iteration is one Frame call: it writes the
// parameters and triggers, which depend on the frame counter and the player's index, then lets the
// animation system update everybody. The destructor resets the runtime for whatever runs next.
constexpr float kFrame = 1.0f / 60.0f;

class KeeperHands : public Component {
public:
    void OnAnimatorIK(int) override {
        auto* a = GetComponent<Animator>();
        const Vec3 ball = transform().position() + Vec3{0.4f, 1.1f, 1.0f};
        a->SetIKPosition(AvatarIKGoal::LeftHand, ball);
        a->SetIKPosition(AvatarIKGoal::RightHand, ball);
        a->SetIKPositionWeight(AvatarIKGoal::LeftHand, 0.6f);
        a->SetIKPositionWeight(AvatarIKGoal::RightHand, 0.6f);
        a->SetLookAtPosition(ball);
        a->SetLookAtWeight(0.8f);
    }
};

// The scene's objects own the animators; the vectors only point at them, so they must not be used
// after Runtime::Reset.
struct Match {
    std::vector<Animator*> players;
    std::vector<Animator*> keepers;
    AnimationSystem system;
    int frame = 0;

    Match() {
        Runtime::Reset();
        SceneManager::CreateScene("Bench");
        Random::InitState(7);
        RegisterMatchAnimationBehaviours();
        const std::string dir = std::string(BRENNICUP_DATA_DIR) + "/animators/";
        auto player = AnimatorController::LoadFromFile(dir + "InFieldPlayer.json");
        auto keeper = AnimatorController::LoadFromFile(dir + "GoalKeeper.json");
        for (int i = 0; i < 20; ++i) {
            auto* go = GameObject::Create("InFieldPlayer (" + std::to_string(i % 10 + 1) + ")");
            // A grid of five columns and four rows: x runs from -20 to 20 in tens, z takes -25,
            // -10, 5 and 20.
            go->transform().SetPosition({static_cast<float>(i % 5) * 10.0f - 20.0f, 0.0f, static_cast<float>(i / 5) * 15.0f - 25.0f});
            auto* a = go->AddComponent<Animator>(player);
            // Empty handlers take the clips' events, so no ball or state logic enters the
            // measurement.
            a->AddEventHandler("Invoke_InteractWithBall", [](const AnimationEvent&) {});
            a->AddEventHandler("GoToIdleState", [](const AnimationEvent&) {});
            players.push_back(a);
        }
        for (int i = 0; i < 2; ++i) {
            auto* go = GameObject::Create("GoalKeeper");
            go->transform().SetPosition({0.0f, 0.0f, i == 0 ? -44.0f : 44.0f});
            auto* a = go->AddComponent<Animator>(keeper);
            go->AddComponent<KeeperHands>();
            a->AddEventHandler("Invoke_InteractWithBall", [](const AnimationEvent&) {});
            a->AddEventHandler("GoToIdleState", [](const AnimationEvent&) {});
            keepers.push_back(a);
        }
        for (int i = 0; i < 120; ++i) Frame(); // everybody running, bindings made
    }
    ~Match() { Runtime::Reset(); }

    // What the states write in a frame, then the animators' update.
    void Frame() {
        ++frame;
        for (std::size_t i = 0; i < players.size(); ++i) {
            Animator* a = players[i];
            a->SetFloat("Forward", (i % 3 == 0) ? 0.9f : 0.5f, 0.1f, kFrame);
            // Each player goes through a 180-frame cycle, three seconds long, 13 frames ahead of
            // the one before, so triggers don't all fall in one frame. Player 0 reaches beat 0 at
            // frame 180, player 1 at frame 167.
            const int beat = (frame + static_cast<int>(i) * 13) % 180;
            if (beat == 0) a->SetTrigger("Move");
            if (beat == 60 && i % 4 == 0) {
                a->SetBool("IsShortPass", true);
                a->SetTrigger("PassBall");
            }
            // Players 0, 7 and 14 tackle, and are told to leave the tackle 40 frames later.
            if (beat == 90 && i % 7 == 0) a->SetTrigger("Tackle");
            if (beat == 130 && i % 7 == 0) a->SetTrigger("ExitStartTackle");
        }
        for (Animator* k : keepers) {
            k->SetFloat("Forward", 0.2f, 0.1f, 0.1f);
            k->SetFloat("Turn", (frame / 40) % 2 ? 1.0f : -1.0f, 0.1f, 0.1f);
            // Both keepers dive together, first at frame 240, and get their exit at frame 290.
            if (frame % 240 == 0) k->SetTrigger("Dive");
            if (frame % 240 == 50) k->SetTrigger("Exit");
        }
        system.Animate(kFrame);
    }
};

void BM_AnimatorUpdateFullMatch(benchmark::State& state) {
    Match match;
    for (auto _ : state) match.Frame();
    // Read while match still exists, since its destructor resets the runtime.
    state.counters["animators"] = static_cast<double>(AnimationSystem::ActiveCount());
}
BENCHMARK(BM_AnimatorUpdateFullMatch)->Unit(benchmark::kMicrosecond);

} // namespace
