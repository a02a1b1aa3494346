#pragma once
#include "common/SteeringCore.h"
#include "engine/core/Object.h"

namespace engine {
class CapsuleCollider;
class Rigidbody;
} // namespace engine

namespace penalty {

// The penalty goalkeeper's legs: the same steering and tracking as a match player's (SteeringCore),
// but driven by the physics step and moving a rigid body, so the keeper's dive and the ball meet in
// the simulation. No rotation limit and no ground clamp.
class RPGMovement : public SteeringCore {
public:
    engine::Ref<engine::CapsuleCollider> CapsuleCollider;
    engine::Ref<engine::Rigidbody> RigidBody;

    void Init(float acceleration, float agility, float rotationSpeed, float speed);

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
