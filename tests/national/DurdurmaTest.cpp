/*
 * Sets the global time scale to one value after another, calls dur() on a single component and
 * compares the scale it leaves behind. Results depend on the current scale alone, so the order of
 * the cases does not matter.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "national/Durdurma.h"

namespace {

struct ScaleCase {
    float before;
    float after;
};

// Only running (1) and frozen (0) time toggle; any other scale is someone else's and stays.
const ScaleCase kCases[] = {{1.0f, 0.0f}, {0.0f, 1.0f}, {0.5f, 0.5f}, {2.0f, 2.0f}, {0.999f, 0.999f}};

TEST(DurdurmaTest, DurTogglesRunningAndFrozenTimeAndLeavesAnyOtherScaleAlone) {
    engine::Runtime::Reset();
    engine::SceneManager::CreateScene("Test");
    Durdurma* toggle = engine::GameObject::Create("PauseButton")->AddComponent<Durdurma>();
    for (const ScaleCase& c : kCases) {
        engine::Time::timeScale = c.before;
        toggle->dur();
        EXPECT_EQ(engine::Time::timeScale, c.after) << "from " << c.before;
    }
    // The scale is global and would otherwise stay at the last case's 0.999.
    engine::Time::timeScale = 1.0f;
    engine::Runtime::Reset();
}

} // namespace
