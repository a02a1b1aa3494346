#include "penalty/RPGMovement.h"

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

using namespace engine;

namespace penalty {

void RPGMovement::Init(float acceleration, float /*agility*/, float rotationSpeed, float speed) {
    Acceleration = acceleration;
    RotationSpeed = rotationSpeed;
    Speed = speed;
}

Vec3 RPGMovement::Velocity() const {
    const Rigidbody* body = RigidBody.Get();
    return body ? body->velocity() : Vector3::zero;
}

void RPGMovement::SetVelocity(const Vec3& value) {
    if (Rigidbody* body = Body()) body->SetVelocity(value);
}

void RPGMovement::Reset() { SetVelocity(Vector3::zero); }

void RPGMovement::Awake() {
    CapsuleCollider = gameObject().GetComponent<engine::CapsuleCollider>();
    RigidBody = gameObject().GetComponent<Rigidbody>();
    CurrentSpeed = 0.0f;
}

void RPGMovement::FixedUpdate() {
    if (Steer) Move();
    if (Track) Rotate(RotationDirection);
}

void RPGMovement::Move() {
    // The physics steps run on their own clock; inside a step that is the time since start.
    RampSpeed(Time::fixedTime);
    const Vec3 direction = UnitOrZero(MovementDirection);
    // From the transform, not the body: a placement written this frame must not be undone.
    if (Rigidbody* body = Body())
        body->MovePosition(transform().position() + direction * CurrentSpeed * Time::fixedDeltaTime);
}

void RPGMovement::Rotate(const Vec3& direction) {
    if (!CanFace(direction)) return;
    Rigidbody* body = Body();
    if (!body) return;
    const Quat target = Quaternion::LookRotation(direction, Vector3::up);
    body->MoveRotation(TurnStep(transform().rotation(), target, Time::fixedDeltaTime));
}

Rigidbody* RPGMovement::Body() {
    // A scene builder may add the body after this component; pick it up once it is there.
    if (!RigidBody) RigidBody = gameObject().GetComponent<Rigidbody>();
    return RigidBody.Get();
}

} // namespace penalty
