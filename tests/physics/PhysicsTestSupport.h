/*
 * Gives physics tests a known world and undoes what they change globally. PhysicsTest resets the
 * runtime on both sides of a test and opens the scene, so the Make functions belong in a test body
 * or after PhysicsTest::SetUp. Nothing moves until a test advances time: Steps and Seconds go
 * forward in whole fixed steps, while kFrame serves tests that want shorter frames. What happens
 * on contact is gathered by ContactLog, added to the object whose callbacks matter.
 */
#pragma once
// Shared pieces of the physics tests: a fixture with a fresh runtime, named layers and the default
// physics settings restored afterwards, builders for the usual objects, and a component that writes
// down every contact callback it receives.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Runtime.h"
#include "engine/math/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

namespace physicstest {

using namespace engine;

inline constexpr float kFrame = 1.0f / 60.0f;
inline constexpr float kStep = 0.02f;
// The layers are indices, not masks: a query needs 1u << kGroundLayer.
inline constexpr int kGroundLayer = 8;
inline constexpr int kPlayerLayer = 9;
inline constexpr int kAreaLayer = 10;
inline constexpr int kBallLayer = 11;

inline std::string Show(const Vec3& v) {
    std::ostringstream out;
    out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
    return out.str();
}

// Compares the straight-line distance, so the three axes share one tolerance. A NaN in either
// vector fails, because the comparison is then false. On failure EXPECT_TRUE prints both vectors.
inline ::testing::AssertionResult VecNear(const Vec3& actual, const Vec3& expected, float tolerance) {
    if (glm::length(actual - expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Show(actual) << " is not within " << tolerance << " of " << Show(expected);
}

// What one object heard, in order: "enter:Other", "exit:Other", "collision:Other", "hit:Other".
class ContactLog : public Component {
public:
    void OnTriggerEnter(Collider& other) override { Note("enter", other.gameObject()); }
    void OnTriggerExit(Collider& other) override { Note("exit", other.gameObject()); }
    void OnCollisionEnter(const Collision& collision) override {
        Note("collision", *collision.gameObject);
        // Keeps a copy for later checks. The pointers in it, such as gameObject and rigidbody, are
        // only good while those objects live.
        collisions.push_back(collision);
    }
    void OnControllerColliderHit(const ControllerColliderHit& hit) override {
        Note("hit", *hit.gameObject);
        hits.push_back(hit);
    }

    // Counts exact matches only, so the line must be given in full, as in "enter:Ball".
    int Count(const std::string& line) const {
        int n = 0;
        for (const auto& l : lines)
            if (l == line) ++n;
        return n;
    }

    std::vector<std::string> lines;
    std::vector<Collision> collisions;
    std::vector<ControllerColliderHit> hits;

private:
    // Copies the name into the line, so the log stays readable when the other object is renamed or
    // destroyed.
    void Note(const char* what, const GameObject& other) { lines.push_back(std::string(what) + ":" + other.name); }
};

class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes first, so that it cannot clear the scene and layer names set up below.
        Runtime::Reset();
        SceneManager::CreateScene("Test");
        LayerMask::SetLayerName(kGroundLayer, "Ground");
        LayerMask::SetLayerName(kPlayerLayer, "Player");
        LayerMask::SetLayerName(kAreaLayer, "EighteenArea");
        LayerMask::SetLayerName(kBallLayer, "BallLayer");
        // Steps advances by kStep and counts on one fixed step per frame, so the two must agree.
        Time::fixedDeltaTime = kStep;
    }

    void TearDown() override {
        Runtime::Reset();
        // These are global settings, which a test may change freely as long as they are put back
        // here. A new one that tests change needs its own line.
        Physics::SetGravity({0.0f, -9.81f, 0.0f});
        Physics::SetBounceThreshold(2.0f);
        Physics::SetQueriesHitTriggers(true);
        // Turns collisions back on for every pair of layers, whichever of them a test had switched
        // off.
        for (int a = 0; a < LayerMask::kLayerCount; ++a)
            for (int b = 0; b < LayerMask::kLayerCount; ++b) Physics::IgnoreLayerCollision(a, b, false);
    }
};

// Frames of exactly one fixed step each.
inline void Steps(int count) {
    for (int i = 0; i < count; ++i) Runtime::Step(kStep);
}
// Rounds to the nearest whole step: 0.5 s gives 25. Cutting off the fraction instead could lose a
// step to float error.
inline void Seconds(float seconds) { Steps(static_cast<int>(std::lround(seconds / kStep))); }

// Ground whose top face is at y = 0.
inline GameObject* MakeGround(float bounciness = 0.0f, float friction = 0.6f) {
    GameObject* ground = GameObject::Create("Ground");
    ground->layer = kGroundLayer;
    // The box is 1 thick, so its centre lies half a unit below the surface.
    ground->transform().SetPosition({0, -0.5f, 0});
    auto* box = ground->AddComponent<BoxCollider>();
    box->SetSize({200, 1, 200});
    PhysicMaterial material;
    material.bounciness = bounciness;
    material.dynamicFriction = material.staticFriction = friction;
    box->SetMaterial(material);
    return ground;
}

inline GameObject* MakeBox(const std::string& name, const Vec3& centre, const Vec3& size, int layer = 0,
                           bool trigger = false) {
    GameObject* object = GameObject::Create(name);
    object->layer = layer;
    object->transform().SetPosition(centre);
    auto* box = object->AddComponent<BoxCollider>();
    // The size goes to the collider and the object's scale stays as it was, so a test can still
    // scale the object and see the effect.
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return object;
}

// A football: radius 0.11, mass 0.43, tagged "Ball".
inline GameObject* MakeBall(const Vec3& position, float bounciness = 0.0f, float friction = 0.6f) {
    GameObject* ball = GameObject::Create("Ball");
    ball->tag = "Ball";
    ball->layer = kBallLayer;
    ball->transform().SetPosition(position);
    auto* sphere = ball->AddComponent<SphereCollider>();
    sphere->SetRadius(0.11f);
    PhysicMaterial material;
    material.bounciness = bounciness;
    material.dynamicFriction = material.staticFriction = friction;
    sphere->SetMaterial(material);
    auto* body = ball->AddComponent<Rigidbody>();
    body->SetMass(0.43f);
    // Without angular drag, spin is changed by contacts alone and not damped in flight.
    body->SetAngularDrag(0.0f);
    return ball;
}

// A player: controller radius 0.4, height 1.8, feet at `feet`.
inline GameObject* MakePlayer(const std::string& name, const Vec3& feet) {
    GameObject* player = GameObject::Create(name);
    player->layer = kPlayerLayer;
    player->transform().SetPosition(feet);
    auto* controller = player->AddComponent<CharacterController>();
    controller->SetRadius(0.4f);
    controller->SetHeight(1.8f);
    // The centre is half the height of 1.8 above the origin, so the object's position is the point
    // between the feet. The cap centres then lie at heights 0.4 and 1.4.
    controller->SetCenter({0, 0.9f, 0});
    return player;
}

} // namespace physicstest
