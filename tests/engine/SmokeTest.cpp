/*
 * Runs the smallest whole engine loop: one scene and one object whose component counts its own
 * updates, so two steps must give two.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/scene/GameObject.h"

using namespace engine;

namespace {
struct Counter : Component {
    int updates = 0;
    void Update() override { ++updates; }
};
} // namespace

TEST(RuntimeSmoke, ComponentsUpdateOncePerFrame) {
    Runtime::Reset();
    SceneManager::CreateScene("Test");
    auto* go = GameObject::Create("Counter");
    auto* counter = go->AddComponent<Counter>();
    Runtime::Step(1.0f / 60.0f);
    Runtime::Step(1.0f / 60.0f);
    EXPECT_EQ(counter->updates, 2);
    Runtime::Reset();
}
