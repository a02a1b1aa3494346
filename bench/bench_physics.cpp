// One physics step of a full match: 22 players whose controllers move every step (each carrying its
// ball-touch trigger), one rolling ball, the ground, two goals with posts and bar, the goal triggers,
// three goal-line volumes per goal line, the two touch-line volumes and the two penalty areas.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/math/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

// Builds a pitch out of colliders and times how long it takes to move everyone on it by one fixed
// step. Match creates the static volumes, the players and the ball, then runs warm-up steps before
// timing starts. Each Step call places or kicks the ball, moves the controllers and finally
// advances the physics world, so the world sees that step's moves. Ball kicks and player targets
// follow from the step counter, without random numbers.
constexpr float kStep = 0.02f;
constexpr int kAreaLayer = 10;

GameObject* Box(const char* name, const Vec3& centre, const Vec3& size, bool trigger, int layer = 0) {
    GameObject* object = GameObject::Create(name);
    object->layer = layer;
    object->transform().SetPosition(centre);
    auto* box = object->AddComponent<BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return object;
}

// The axis is 1 for the upright posts and 0 for the crossbar. Callers add 0.12 to the length,
// twice the radius, so the rounded ends reach beyond the nominal size.
void Bar(const char* name, const Vec3& centre, float length, int axis) {
    GameObject* object = GameObject::Create(name);
    object->transform().SetPosition(centre);
    auto* capsule = object->AddComponent<CapsuleCollider>();
    capsule->SetRadius(0.06f);
    capsule->SetHeight(length);
    capsule->SetDirection(axis);
}

// players and targets run in parallel: entry i of both belongs to the same player. The pointers
// are to components of scene objects and end with Runtime::Reset.
struct Match {
    std::vector<CharacterController*> players;
    std::vector<Vec3> targets;
    Rigidbody* ball = nullptr;
    int step = 0;

    Match() {
        Runtime::Reset();
        SceneManager::CreateScene("Bench");
        // One unit thick and centred at -0.5, so its top lies at y = 0.
        Box("Ground", {0, -0.5f, 0}, {120, 1, 160}, false);
        // Each pass builds one end of the pitch, at z = -45 or 45, and also one touch line, at x =
        // -30.3 or 30.3.
        for (float side : {-1.0f, 1.0f}) {
            const float line = 45.0f * side;
            Bar("LeftPost", {-3.66f, 1.22f, line}, 2.44f + 0.12f, 1);
            Bar("RightPost", {3.66f, 1.22f, line}, 2.44f + 0.12f, 1);
            Bar("Bar", {0, 2.44f, line}, 7.32f + 0.12f, 0);
            Box("Net", {0, 1.22f, line + 2.0f * side}, {7.32f, 2.44f, 0.05f}, false);
            // Covers the depth from 45.05 to 46.95, between the goal line and the net at 47.
            Box("GoalTrigger", {0, 1.22f, line + 1.0f * side}, {7.32f, 2.44f, 1.9f}, true);
            // Spans x from -30 to -4, and its twin from 4 to 30, which leaves the goal mouth
            // between them free.
            Box("GoalLineLeft", {-17.0f, 1.5f, line + 0.3f * side}, {26.0f, 3, 0.4f}, true);
            Box("GoalLineRight", {17.0f, 1.5f, line + 0.3f * side}, {26.0f, 3, 0.4f}, true);
            Box("GoalLineBehind", {0, 3.5f, line + 2.5f * side}, {8.0f, 7, 0.4f}, true);
            Box("TouchLine", {30.3f * side, 1.5f, 0}, {0.4f, 3, 92}, true);
            // Centred at 36.75 and 16.5 deep, so it reaches from 28.5 to the goal line at 45.
            Box("EighteenArea", {0, 0.05f, (45.0f - 8.25f) * side}, {40.3f, 0.1f, 16.5f}, true, kAreaLayer);
        }
        for (int i = 0; i < 22; ++i) {
            const float side = i < 11 ? -1.0f : 1.0f;
            GameObject* player = GameObject::Create("Player");
            player->layer = 9;
            const Vec3 home{-25.0f + 5.0f * (i % 11), 0, side * (5.0f + 3.0f * (i % 4))};
            player->transform().SetPosition(home);
            auto* controller = player->AddComponent<CharacterController>();
            controller->SetRadius(0.4f);
            controller->SetHeight(1.8f);
            // Half the height, which puts the capsule's bottom at the object's origin on the
            // ground.
            controller->SetCenter({0, 0.9f, 0});
            // Built at the player's world position, then parented so that it travels with the
            // player.
            GameObject* touch = Box("BallTouch", home + Vec3(0, 0.5f, 0), {1.4f, 1, 1.4f}, true);
            touch->transform().SetParent(&player->transform());
            players.push_back(controller);
            targets.push_back(home);
        }
        GameObject* ballObject = GameObject::Create("Ball");
        ballObject->tag = "Ball";
        ballObject->transform().SetPosition({0, 0.11f, 0});
        ballObject->AddComponent<SphereCollider>()->SetRadius(0.11f);
        ball = ballObject->AddComponent<Rigidbody>();
        ball->SetMass(0.43f);
        ball->SetDrag(0.1f);
        Time::deltaTime = kStep;
        for (int i = 0; i < 200; ++i) Step(); // pairs made, tables grown
    }
    ~Match() { Runtime::Reset(); }

    void Step() {
        ++step;
        // A copy taken before any reset, so on the step that brings the ball back the chasers
        // still head for where it was.
        const Vec3 at = ball->position();
        // Kicked about the pitch; brought back to the centre when it leaves it.
        if (std::abs(at.x) > 29.0f || std::abs(at.z) > 44.0f) ball->SetPosition({0, 0.11f, 0});
        // A kick every 75 steps, 1.5 seconds. The horizontal speed is 18 whatever the angle; the
        // angle grows by 52.5 radians between kicks, which turns the direction by about 128
        // degrees.
        if (step % 75 == 0) {
            const float angle = 0.7f * step;
            ball->SetVelocity({18.0f * std::cos(angle), 2.0f, 18.0f * std::sin(angle)});
        }
        // The players nearest chase the ball, the rest drift between spots of their own.
        for (std::size_t i = 0; i < players.size(); ++i) {
            CharacterController& controller = *players[i];
            const Vec3 position = controller.transform().position();
            // With 22 players and a period of 50, at most one player gets a new target per step.
            // Player 1 at step 51 gets x = -28 + 31.87 = 3.87 and z = sin(1.51) * 40, about 39.9.
            if (step % 50 == static_cast<int>(i) % 50)
                targets[i] = {-28.0f + std::fmod(13.0f * i + 0.37f * step, 56.0f), 0, std::sin(0.01f * step + i) * 40.0f};
            // Every fourth player, six in all, chases the ball however far away it is.
            const Vec3 target = i % 4 == 0 ? at : targets[i];
            const Vec3 heading = Vector3::Normalized(Vec3(target.x - position.x, 0, target.z - position.z));
            // Move takes a displacement, not a velocity: 0.14 per step for a chaser, 0.08 for the
            // others.
            controller.Move(heading * (i % 4 == 0 ? 7.0f : 4.0f) * kStep);
        }
        PhysicsWorld::Instance().PhysicsStep(kStep);
    }
};

void BM_MatchPhysicsStep(benchmark::State& state) {
    Match match;
    for (auto _ : state) match.Step();
    state.SetLabel("22 controllers, 1 ball, pitch volumes");
}
// Each repetition calls the function again and so starts from a newly built, warmed-up scene.
BENCHMARK(BM_MatchPhysicsStep)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace
