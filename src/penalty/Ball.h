#pragma once
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Rigidbody;
class SphereCollider;
} // namespace engine

namespace penalty {

// The shoot-out's ball: launched on a parabola under its own gravity, so it crosses the goal's plane
// at the height it was aimed at, and able to say where it will be a given time after a launch.
class Ball : public engine::Component {
public:
    // m/s² straight down; the ball gives the physics scene this gravity when it comes alive.
    float gravity = 9.0f;
    // Raised by every launch: flight time (s), horizontal speed (m/s), start, target.
    engine::Event<float, float, engine::Vec3, engine::Vec3> OnBallLaunched;
    engine::Ref<engine::Rigidbody> Rigidbody;
    engine::Ref<engine::SphereCollider> SphereCollider;

    engine::Vec3 Position() const;
    engine::Quat Rotation() const;
    float Radius() const;

    // Sends the ball to `final` at a horizontal speed of `power`. A target straight above or below
    // the ball, or a speed that is not positive, gives no flight time: the ball stays and nothing is
    // raised (one warning).
    void Launch(float power, const engine::Vec3& final);
    void Instance_OnBallLaunch(float power, engine::Vec3 target) { Launch(power, target); }
    // Zero velocity and spin.
    void Stop();
    // Where the ball will be `time` seconds from now if nothing touches it.
    engine::Vec3 FuturePosition(float time) const;

    void Awake() override;
    // The scene's gravity goes back to what it was, so the next scene falls as it expects.
    void OnDestroy() override;

private:
    engine::Vec3 _gravityBefore{0, 0, 0};
    bool _gaveGravity = false;
};

} // namespace penalty
