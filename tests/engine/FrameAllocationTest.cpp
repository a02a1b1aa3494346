// A steady frame must not touch the heap: the frame loop runs sixty times a second for a whole match.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "EngineTestSupport.h"

namespace {
std::atomic<bool> gCounting{false};
std::atomic<long> gAllocations{0};
} // namespace

// Counts heap allocations while a test asks for it; otherwise plain malloc. GCC cannot see that the
// replaced delete pairs with the replaced new, hence the pragma.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t size) {
    if (gCounting.load(std::memory_order_relaxed)) gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

using namespace engine;
using enginetest::EngineTest;
using enginetest::kFrame;

namespace {

class Busy : public Component {
public:
    void Start() override { StartCoroutine(Loop()); }
    void FixedUpdate() override { ++fixedSteps; }
    void Update() override { transform().Rotate({0, 1, 0}); }
    void LateUpdate() override { position = transform().position(); }
    int fixedSteps = 0;
    Vec3 position{};

private:
    Routine Loop() {
        for (;;) {
            co_await WaitForSeconds{0.1f};
            co_await NextFrame{};
        }
    }
};

class Quiet : public EngineSystem {
public:
    void PhysicsStep(float dt) override { simulated += dt; }
    float simulated = 0;
};

TEST_F(EngineTest, ASteadyFrameAllocatesNothing) {
    Quiet system;
    Runtime::AddSystem(&system);
    for (int i = 0; i < 50; ++i) {
        GameObject* parent = GameObject::Create("parent");
        parent->AddComponent<Busy>();
        GameObject::Create("child", &parent->transform())->AddComponent<Busy>();
    }
    GameObject::Create("asleep")->SetActive(false);
    Frames(10); // let everything start and every routine settle into its loop

    gAllocations = 0;
    gCounting = true;
    Frames(120);
    gCounting = false;
    EXPECT_EQ(gAllocations.load(), 0);
    EXPECT_GT(system.simulated, 2.0f);
    Runtime::RemoveSystem(&system);
}

} // namespace
