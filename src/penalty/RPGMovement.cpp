#include "penalty/RPGMovement.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

using namespace engine;

namespace penalty {

namespace {

constexpr float kShortestFacingDirection = 0.01f;

bool IsFinite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// A unit vector along `direction`, or zero when it is too short (or not finite) to give one.
Vec3 UnitOrZero(const Vec3& direction) { return IsFinite(direction) ? Vector3::Normalized(direction) : Vector3::zero; }

Vec3 FlatOffset(const Vec3& from, const Vec3& to) { return {to.x - from.x, 0.0f, to.z - from.z}; }

} // namespace

void RPGMovement::Init(float acceleration, float /*agility*/, float rotationSpeed, float speed) {
    Acceleration = acceleration;
    RotationSpeed = rotationSpeed;
    Speed = speed;
}

void RPGMovement::SetMoveTarget(const Vec3& target) { MovementDirection = FlatOffset(transform().position(), target); }

void RPGMovement::SetMoveDirection(const Vec3& direction) { MovementDirection = direction; }

void RPGMovement::SetRotateFacePosition(const Vec3& target) {
    RotationDirection = FlatOffset(transform().position(), target);
}

void RPGMovement::SetRotateFaceDirection(const Vec3& direction) { RotationDirection = direction; }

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
    const float step = std::max(0.0f, Acceleration * Time::fixedTime);
    CurrentSpeed = Mathf::MoveTowards(CurrentSpeed, Speed, step);

    const Vec3 direction = UnitOrZero(MovementDirection);
    // From the transform, not the body: a placement written this frame must not be undone.
    if (Rigidbody* body = Body())
        body->MovePosition(transform().position() + direction * CurrentSpeed * Time::fixedDeltaTime);
}

void RPGMovement::Rotate(const Vec3& direction) {
    // A broken direction (not finite) would leave the player with no rotation at all.
    if (!IsFinite(direction) || Vector3::Magnitude(direction) < kShortestFacingDirection) return;
    Rigidbody* body = Body();
    if (!body) return;
    const Quat target = Quaternion::LookRotation(direction, Vector3::up);
    body->MoveRotation(Quaternion::Lerp(transform().rotation(), target, RotationSpeed * Time::fixedDeltaTime));
}

Rigidbody* RPGMovement::Body() {
    // A scene builder may add the body after this component; pick it up once it is there.
    if (!RigidBody) RigidBody = gameObject().GetComponent<Rigidbody>();
    return RigidBody.Get();
}

} // namespace penalty
