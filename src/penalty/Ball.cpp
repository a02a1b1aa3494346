/*
 * Launches the ball on a computed parabola, predicts its path, and replaces the physics scene's
 * gravity with its own from Awake to OnDestroy. The launch and the prediction both read `gravity`,
 * so changing that field after Awake would put them out of step with the physics scene.
 */
#include "penalty/Ball.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

using engine::Vec3;

namespace penalty {

namespace {
constexpr float kShortestFlight = 1e-5f;
}

void Ball::Awake() {
    Rigidbody = gameObject().GetComponent<engine::Rigidbody>();
    SphereCollider = gameObject().GetComponent<engine::SphereCollider>();
    _gravityBefore = engine::Physics::gravity();
    // Without this flag, destroying a ball that never woke would set the scene's gravity to zero.
    _gaveGravity = true;
    engine::Physics::SetGravity({0.0f, -gravity, 0.0f});
}

void Ball::OnDestroy() {
    if (_gaveGravity) engine::Physics::SetGravity(_gravityBefore);
}

Vec3 Ball::Position() const { return transform().position(); }
engine::Quat Ball::Rotation() const { return transform().rotation(); }

float Ball::Radius() const {
    const engine::SphereCollider* sphere = SphereCollider.Get();
    return sphere ? sphere->radius() : 0.0f;
}

void Ball::Launch(float power, const Vec3& final) {
    const Vec3 from = Position();
    const Vec3 flat{final.x - from.x, 0.0f, final.z - from.z};
    // Height is left out because `power` is the horizontal speed, so the flight time depends on
    // ground distance alone.
    const float distance = engine::Vector3::Magnitude(flat);
    // Straight up or down there is no flight time to reach the target in: dividing by it would send
    // the ball off at an infinite speed.
    if (distance <= kShortestFlight || !(power > 0.0f) || !std::isfinite(distance)) {
        engine::Debug::LogWarning("Ball.Launch: no flight to a target " + std::to_string(distance) +
                                  " m away at " + std::to_string(power) + " m/s; the ball stays");
        return;
    }
    const Vec3 direction = flat / distance;
    const float flightTime = distance / power;
    // Solves height = vy * t - g * t² / 2 for vy. With gravity 9, a target 18 m away and 2 m up,
    // and a power of 18, t is 1 s and vy is 2 + 4.5 = 6.5 m/s.
    const Vec3 velocity{direction.x * power, (final.y - from.y) / flightTime + flightTime * gravity * 0.5f,
                        direction.z * power};
    if (engine::Rigidbody* body = Rigidbody.Get()) body->SetVelocity(velocity);
    // Comes after the velocity is set because FuturePosition reads the body's velocity.
    OnBallLaunched.Invoke(flightTime, power, from, final);
}

void Ball::Stop() {
    if (engine::Rigidbody* body = Rigidbody.Get()) {
        body->SetVelocity(engine::Vector3::zero);
        body->SetAngularVelocity(engine::Vector3::zero);
    }
}

Vec3 Ball::FuturePosition(float time) const {
    const Vec3 position = Position();
    const engine::Rigidbody* body = Rigidbody.Get();
    const Vec3 velocity = body ? body->velocity() : engine::Vector3::zero;
    return {position.x + velocity.x * time, position.y + velocity.y * time - 0.5f * gravity * time * time,
            position.z + velocity.z * time};
}

} // namespace penalty
