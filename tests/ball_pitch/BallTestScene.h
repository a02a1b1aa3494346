#pragma once
// A ball built as the match scene builds it (radius 0.11, mass 0.43, tag "Ball", ground test against
// the "Ground" layer), and a ground slab whose top face is y = 0.
#include <cmath>
#include <vector>

#include "BallPitchScene.h"
#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "match/entities/Ball.h"

namespace ballpitch {

inline constexpr float kBallRadius = 0.11f;
inline constexpr float kBallMass = 0.43f;
inline constexpr int kGroundLayer = 8;

inline Ball* BuildBall(const engine::Vec3& position) {
    engine::LayerMask::SetLayerName(kGroundLayer, "Ground");
    engine::GameObject* object = MakeDormant("Ball", position);
    object->tag = "Ball";
    engine::Rigidbody* body = object->AddComponent<engine::Rigidbody>();
    body->SetMass(kBallMass);
    object->AddComponent<engine::SphereCollider>()->SetRadius(kBallRadius);
    Ball* ball = object->AddComponent<Ball>();
    ball->SetGroundMaskName("Ground");
    object->SetActive(true);
    return ball;
}

// A slippery slab, so the only thing slowing a ball that slides on it is the ball's own friction.
inline engine::BoxCollider* BuildGround() {
    engine::LayerMask::SetLayerName(kGroundLayer, "Ground");
    engine::GameObject* ground = engine::GameObject::Create("Ground");
    ground->layer = kGroundLayer;
    ground->transform().SetPosition({0, -0.5f, 0});
    engine::BoxCollider* box = ground->AddComponent<engine::BoxCollider>();
    box->SetSize({200, 1, 200});
    engine::PhysicMaterial ice;
    ice.dynamicFriction = ice.staticFriction = 0.0f;
    ice.frictionCombine = engine::PhysicMaterialCombine::Minimum;
    box->SetMaterial(ice);
    return box;
}

inline float HorizontalSpeed(const engine::Vec3& v) { return std::hypot(v.x, v.z); }

inline void StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) engine::Runtime::Step(kFrame);
}

// Records every OnBallLaunched.
struct LaunchRecorder {
    struct Launch {
        float flightTime, velocity;
        engine::Vec3 initial, target;
    };
    std::vector<Launch> launches;
    void Heard(float flightTime, float velocity, engine::Vec3 initial, engine::Vec3 target) {
        launches.push_back({flightTime, velocity, initial, target});
    }
    void Listen(Ball& ball) { ball.OnBallLaunched.Add<&LaunchRecorder::Heard>(this); }
};

} // namespace ballpitch
