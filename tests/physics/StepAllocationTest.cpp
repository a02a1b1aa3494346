// A physics step of a running match allocates nothing once the world has warmed up: every heap
// allocation (ours through operator new, Bullet's through its allocator hook) is counted while the
// steps run. Only Bullet's tables may still grow, when the number of touching pairs reaches a new
// high; anything done per step, per contact or per callback would count hundreds.
#include <LinearMath/btAlignedAllocator.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "PhysicsTestSupport.h"

namespace {

std::atomic<bool> gCounting{false};
std::atomic<long> gAllocations{0};

void* CountedMalloc(std::size_t size) {
    if (gCounting.load(std::memory_order_relaxed)) gAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}

void* BulletAlloc(std::size_t size) { return CountedMalloc(size); }
void BulletFree(void* memory) { std::free(memory); }

// Bullet's allocations go through the counter from the start; its default allocator is malloc too,
// so memory allocated either way is freed the same way.
const bool kBulletCounted = [] {
    btAlignedAllocSetCustom(BulletAlloc, BulletFree);
    return true;
}();

} // namespace

void* operator new(std::size_t size) {
    if (void* memory = CountedMalloc(size)) return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    if (void* memory = CountedMalloc(size)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }

using namespace physicstest;

namespace {

// Counts contact starts without allocating, like a game component would.
class QuietCounter : public Component {
public:
    void OnTriggerEnter(Collider&) override { ++events; }
    void OnTriggerExit(Collider&) override { ++events; }
    void OnCollisionEnter(const Collision&) override { ++events; }
    void OnControllerColliderHit(const ControllerColliderHit&) override { ++events; }
    int events = 0;
};

using StepAllocationTest = PhysicsTest;

TEST_F(StepAllocationTest, AMatchStepAllocatesNothingOnceWarm) {
    ASSERT_TRUE(kBulletCounted);
    MakeGround(0.6f);
    std::vector<QuietCounter*> counters;
    for (float side : {-1.0f, 1.0f}) {
        GameObject* goal = MakeBox("GoalTrigger", {0, 1.22f, side * 46}, {7.32f, 2.44f, 2}, 0, true);
        counters.push_back(goal->AddComponent<QuietCounter>());
        MakeBox("Line", {0, 1, side * 45.3f}, {60, 2, 0.5f}, 0, true);
        MakeBox("Touchline", {side * 30.3f, 1, 0}, {0.5f, 2, 90}, 0, true);
        MakeBox("Area", {0, 0.05f, side * 36.75f}, {40.3f, 0.1f, 16.5f}, kAreaLayer, true);
    }
    std::vector<CharacterController*> players;
    for (int i = 0; i < 22; ++i) {
        GameObject* player = MakePlayer("Player", {-20.0f + 2.0f * (i % 11), 0, i < 11 ? -5.0f : 5.0f});
        counters.push_back(player->AddComponent<QuietCounter>());
        players.push_back(player->GetComponent<CharacterController>());
        GameObject* touch = MakeBox("Touch", player->transform().position() + Vec3(0, 0.5f, 0), {1.2f, 1, 1.2f}, 0, true);
        touch->transform().SetParent(&player->transform());
    }
    GameObject* ball = MakeBall({0, 0.11f, 0}, 0.6f);
    counters.push_back(ball->AddComponent<QuietCounter>());
    auto* body = ball->GetComponent<Rigidbody>();
    body->SetVelocity({12, 0, 7});

    PhysicsWorld& world = PhysicsWorld::Instance();
    Time::deltaTime = kStep;
    // Everybody runs towards the ball and circles it, so they meet it and each other.
    auto step = [&](int n) {
        const Vec3 target = ball->transform().position();
        for (std::size_t i = 0; i < players.size(); ++i) {
            const Vec3 at = players[i]->transform().position();
            Vec3 heading = Vector3::Normalized(Vec3(target.x - at.x, 0, target.z - at.z));
            heading = Quaternion::AngleAxis(30.0f * std::sin(0.05f * n + i), Vector3::up) * heading;
            players[i]->Move(heading * (6.0f * kStep));
        }
        if (n % 100 == 0) body->SetVelocity({12.0f * std::cos(0.1f * n), 0, 12.0f * std::sin(0.1f * n)});
        world.PhysicsStep(kStep);
    };
    for (int n = 0; n < 400; ++n) step(n);
    auto events = [&] {
        int sum = 0;
        for (QuietCounter* counter : counters) sum += counter->events;
        return sum;
    };
    const int before = events();

    gAllocations = 0;
    gCounting = true;
    for (int n = 400; n < 700; ++n) step(n);
    gCounting = false;

    EXPECT_GT(events() - before, 50) << "the scene met too little to prove anything";
    EXPECT_LE(gAllocations.load(), 8);
}

} // namespace
