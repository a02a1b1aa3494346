#pragma once
// Small builders for the pitch pieces the tests put together, laid out as on the match pitch: goal
// lines at z = -45 and +45, a mouth 7.32 wide and 2.44 high, the home goal at z = -45 facing +z.
#include <string>

#include "engine/core/Runtime.h"
#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "match/entities/Goal.h"
#include "match/entities/GoalMouth.h"
#include "match/entities/GoalTrigger.h"

namespace ballpitch {

inline constexpr float kFrame = 1.0f / 60.0f;
inline constexpr float kHalfMouth = 3.66f;
inline constexpr float kMouthHeight = 2.44f;
inline constexpr float kGoalLine = 45.0f;

// Each test starts and ends with an empty engine and one scene.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        engine::SceneManager::CreateScene("Test");
    }
    void TearDown() override { engine::Runtime::Reset(); }
};

inline engine::Transform* MakePoint(const std::string& name, engine::Transform* parent, const engine::Vec3& local) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->transform().SetLocalPosition(local);
    return &object->transform();
}

// An object that stays inactive while it is wired, so its components see their settings when they
// come alive, as they do when a scene is built.
inline engine::GameObject* MakeDormant(const std::string& name, const engine::Vec3& position = {0, 0, 0},
                                       float yawDegrees = 0.0f) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->SetActive(false);
    object->transform().SetPosition(position);
    object->transform().SetRotation(engine::Quaternion::Euler(0.0f, yawDegrees, 0.0f));
    return object;
}

struct GoalParts {
    Goal* goal = nullptr;
    GoalTrigger* trigger = nullptr;
    engine::GameObject* object = nullptr;
};

// A goal on the line z = `lineZ` facing `yawDegrees` (0 faces +z). The mouth corners sit under a
// frame object, so their local heights are measured from it; the goal trigger is a child volume.
// `addTrigger` hands the trigger object to the caller before the goal comes alive, for colliders.
template <typename AddTrigger>
GoalParts BuildGoal(float lineZ, float yawDegrees, AddTrigger&& addTrigger) {
    GoalParts parts;
    parts.object = MakeDormant("Goal", {0, 0, lineZ}, yawDegrees);
    engine::Transform& root = parts.object->transform();
    engine::Transform* frame = MakePoint("Frame", &root, {0, 0.5f, 0});
    // Seen from the goalkeeper looking out (+z of the goal), his left post is at -x.
    GoalMouth mouth(MakePoint("BottomLeft", frame, {-kHalfMouth, -0.5f, 0}),
                    MakePoint("BottomRight", frame, {kHalfMouth, -0.5f, 0}),
                    MakePoint("TopLeft", frame, {-kHalfMouth, kMouthHeight - 0.5f, 0}),
                    MakePoint("TopRight", frame, {kHalfMouth, kMouthHeight - 0.5f, 0}));
    engine::GameObject* triggerObject = engine::GameObject::Create("GoalTrigger", &root);
    triggerObject->transform().SetLocalPosition({0, kMouthHeight / 2, -1.2f});
    addTrigger(*triggerObject);
    parts.trigger = triggerObject->AddComponent<GoalTrigger>();
    // The goalkeeper's reference on the goal line, a metre to the right of the goal's centre.
    engine::Transform* lineReference = MakePoint("GoalLineReference", &root, {1, 0, 0});
    parts.goal = parts.object->AddComponent<Goal>();
    parts.goal->SetGoalMouth(mouth);
    parts.goal->SetGoalTrigger(parts.trigger);
    parts.goal->SetGoalLineReference(lineReference);
    parts.goal->SetShotTargetReferencePoint(MakePoint("ShotTarget", &root, {0, 1, -0.5f}));
    parts.object->SetActive(true);
    return parts;
}

inline GoalParts BuildGoal(float lineZ, float yawDegrees) {
    return BuildGoal(lineZ, yawDegrees, [](engine::GameObject&) {});
}

} // namespace ballpitch
