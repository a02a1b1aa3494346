#pragma once
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class CapsuleCollider;
class Rigidbody;
} // namespace engine

namespace penalty {

// The penalty goalkeeper's legs: the same steering and tracking as a match player's, but driven by
// the physics step and moving a rigid body, so the keeper's dive and the ball meet in the simulation.
class RPGMovement : public engine::Component {
public:
    // Speed ramp factor: each step CurrentSpeed may change by Acceleration × the time since start.
    float Acceleration = 1.0f;
    // A rating kept for the tuning screens; the movement itself does not read it.
    float Agility = 1.0f;
    // Turning rate: the share of the remaining turn done per second.
    float RotationSpeed = 3.0f;
    // Target speed in m/s.
    float Speed = 4.0f;
    bool Steer = false;
    bool Track = false;
    float CurrentSpeed = 0.0f;
    // Only the direction matters; its length is ignored.
    engine::Vec3 MovementDirection{0, 0, 0};
    engine::Vec3 RotationDirection{0, 0, 0};
    engine::Ref<engine::CapsuleCollider> CapsuleCollider;
    engine::Ref<engine::Rigidbody> RigidBody;

    void Init(float acceleration, float agility, float rotationSpeed, float speed);

    // Aims along the ground at `target` from where the keeper stands now.
    void SetMoveTarget(const engine::Vec3& target);
    void SetMoveDirection(const engine::Vec3& direction);
    void SetRotateFacePosition(const engine::Vec3& target);
    void SetRotateFaceDirection(const engine::Vec3& direction);

    void SetSteeringOn() { Steer = true; }
    void SetSteeringOff() { Steer = false; }
    void SetTrackingOn() { Track = true; }
    void SetTrackingOff() { Track = false; }

    // The rigid body's velocity (zero without a body).
    engine::Vec3 Velocity() const;
    void SetVelocity(const engine::Vec3& value);
    // Stops the body dead, e.g. before the keeper is placed for the next kick.
    void Reset();

    // One physics step of movement along MovementDirection.
    void Move();
    // One physics step of turning towards `direction`.
    void Rotate(const engine::Vec3& direction);

    void Awake() override;
    void FixedUpdate() override;

private:
    engine::Rigidbody* Body();
};

} // namespace penalty
