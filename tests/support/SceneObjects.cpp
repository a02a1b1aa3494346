/*
 * Makes the objects a test scene is put together from, each call adding new ones to the engine's
 * current scene and returning a plain pointer. Point is the basic step for placing an empty
 * object, and MakeRegion builds on it. The ball and the goal are put together while switched off
 * and switched on last, so they are fully configured when they become active. The layer helpers
 * change physics settings that belong to the engine, not to any object made here.
 */
#include "support/SceneObjects.h"

#include "engine/animation/AnimatorController.h"
#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "match/animation/MatchAnimationBehaviours.h"
#include "match/entities/Ball.h"
#include "match/entities/Goal.h"
#include "match/entities/GoalMouth.h"
#include "match/entities/PlayerInfoWidget.h"
#include "scenes/RegionMesh.h"

namespace scenetest {

using engine::GameObject;
using engine::Vec3;

GameObject* Point(const std::string& name, engine::Transform* parent, const Vec3& localPosition) {
    GameObject* point = GameObject::Create(name, parent);
    point->transform().SetLocalPosition(localPosition);
    return point;
}

void NameGroundAndPlayerLayers() {
    engine::LayerMask::SetLayerName(kGroundLayer, "Ground");
    engine::LayerMask::SetLayerName(kPlayerLayer, "Player");
    engine::Physics::IgnoreLayerCollision(kGroundLayer, kPlayerLayer);
}

// Only the collision rule is undone; the two layers keep their names.
void ForgetGroundAndPlayerLayers() { engine::Physics::IgnoreLayerCollision(kGroundLayer, kPlayerLayer, false); }

GameObject* MakeGround() {
    GameObject* ground = GameObject::Create("Ground");
    ground->layer = kGroundLayer;
    // The slab is 1 thick and placed by its centre, so a centre at y = -0.5 puts its top at -0.5 +
    // 0.5 = 0.
    ground->transform().SetPosition({0, -0.5f, 0});
    ground->AddComponent<engine::BoxCollider>()->SetSize({80, 1, 120});
    return ground;
}

Ball* MakeRollingBall() {
    GameObject* object = GameObject::Create("Ball");
    object->SetActive(false);
    object->tag = "Ball";
    // The height equals the collider's radius, so the ball just touches a ground whose top is y =
    // 0.
    object->transform().SetPosition({0, 0.11f, 0});
    object->AddComponent<engine::Rigidbody>()->SetMass(0.43f);
    object->AddComponent<engine::SphereCollider>()->SetRadius(0.11f);
    Ball* ball = object->AddComponent<Ball>();
    ball->SetGroundMaskName("Ground");
    object->SetActive(true);
    return ball;
}

Goal* MakeGoalWithMouth(const std::string& name, float lineZ, float facing) {
    GameObject* object = GameObject::Create(name);
    object->SetActive(false);
    object->transform().SetPosition({0, 0, lineZ});
    object->transform().SetRotation(engine::Quaternion::LookRotation({0, 0, facing}));
    // Corners are given in the goal's own frame and turn with it. With facing -1 the goal is
    // turned half a turn, so "BottomLeft" at local x = -3.66 lies at world x = +3.66.
    auto corner = [&](const char* cornerName, float x, float y) {
        GameObject* point = GameObject::Create(cornerName, &object->transform());
        point->transform().SetLocalPosition({x, y, 0});
        return &point->transform();
    };
    Goal* goal = object->AddComponent<Goal>();
    goal->SetGoalMouth(GoalMouth(corner("BottomLeft", -kGoalHalfWidth, 0), corner("BottomRight", kGoalHalfWidth, 0),
                                 corner("TopLeft", -kGoalHalfWidth, kGoalHeight),
                                 corner("TopRight", kGoalHalfWidth, kGoalHeight)));
    goal->SetGoalLineReference(&object->transform());
    goal->SetShotTargetReferencePoint(corner("ShotTarget", 0, 0));
    object->SetActive(true);
    return goal;
}

PlayerInfoWidget* MakeLabel(const std::string& name, GameObject& player) {
    GameObject* object = GameObject::Create(name, &player.transform());
    object->transform().SetLocalPosition({0, 2.2f, 0});
    PlayerInfoWidget* widget = object->AddComponent<PlayerInfoWidget>();
    GameObject* root = GameObject::Create(name + " Root", &object->transform());
    widget->SetRoot(root);
    return widget;
}

GameObject* MakeRegion(const std::string& name, engine::Transform& parent, const Vec3& centre,
                       const std::vector<float>& columns, const std::vector<float>& rows) {
    // Vertices are added row by row: columns {-1, 1} and rows {0, 2} give (-1, 0, 0), (1, 0, 0),
    // (-1, 0, 2), (1, 0, 2). If either list is empty the mesh gets no vertices.
    GameObject* object = Point(name, &parent, centre);
    auto* mesh = object->AddComponent<RegionMesh>();
    for (float z : rows)
        for (float x : columns) mesh->vertices.push_back({x, 0.0f, z});
    return object;
}

std::shared_ptr<const engine::AnimatorController> InFieldPlayerAnimator() {
    // A static local is initialised on the first call, and later calls share the same controller.
    // The behaviours are registered before the file is loaded. If loading throws, the static stays
    // uninitialised and the next call tries again.
    static std::shared_ptr<const engine::AnimatorController> controller = [] {
        RegisterMatchAnimationBehaviours();
        return engine::AnimatorController::LoadFromFile(std::string(BRENNICUP_DATA_DIR) +
                                                        "/animators/InFieldPlayer.json");
    }();
    return controller;
}

} // namespace scenetest
