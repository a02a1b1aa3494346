#include "match/entities/RPGMovement.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/CharacterController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

// Above this speed, compared with the speed given to Init, a player turns at most this far per frame.
constexpr float kMaxTurnWhileFastDegrees = 15.0f;
// Below this dot product of facing and movement, a player limited in rotation does not move at all.
constexpr float kMinFacingDotToMove = 0.6f;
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
    _initSpeed = speed;
}

void RPGMovement::SetMoveTarget(const Vec3& target) { MovementDirection = FlatOffset(transform().position(), target); }

void RPGMovement::SetMoveDirection(const Vec3& direction) { MovementDirection = direction; }

void RPGMovement::SetRotateFacePosition(const Vec3& target) {
    RotationDirection = FlatOffset(transform().position(), target);
}

void RPGMovement::SetRotateFaceDirection(const Vec3& direction) { RotationDirection = direction; }

void RPGMovement::Awake() {
    CharacterController = gameObject().GetComponent<engine::CharacterController>();
    CurrentSpeed = 0.0f;
}

void RPGMovement::Update() {
    // A collision can lift a player; players stay on the ground plane.
    Vec3 position = transform().position();
    if (position.y > 0.0f) {
        position.y = 0.0f;
        transform().SetPosition(position);
    }
    if (Steer) Move();
    if (Track) Rotate(RotationDirection);
}

void RPGMovement::Move() {
    // The ramp grows with the time since start, so early in a session players reach their speed
    // gradually and later almost at once.
    const float step = std::max(0.0f, Acceleration * Time::time);
    CurrentSpeed = Mathf::MoveTowards(CurrentSpeed, Speed, step);

    const Vec3 direction = UnitOrZero(MovementDirection);
    if (LimitPlayerRotation) {
        const float facing = Vector3::Dot(transform().forward(), direction);
        CurrentSpeed *= facing > kMinFacingDotToMove ? facing : 0.0f;
    }

    if (engine::CharacterController* controller = Controller())
        controller->Move(direction * CurrentSpeed * Time::deltaTime);
}

void RPGMovement::Rotate(const Vec3& direction) {
    // A broken direction (not finite) would leave the player with no rotation at all.
    if (!IsFinite(direction) || Vector3::Magnitude(direction) < kShortestFacingDirection) return;

    const Quat current = transform().rotation();
    Quat target = Quaternion::LookRotation(direction, Vector3::up);
    if (CurrentSpeed > _initSpeed && Quaternion::Angle(current, target) > kMaxTurnWhileFastDegrees)
        target = Quaternion::RotateTowards(current, target, kMaxTurnWhileFastDegrees);
    transform().SetRotation(Quaternion::Lerp(current, target, RotationSpeed * Time::deltaTime));
}

engine::CharacterController* RPGMovement::Controller() {
    // A scene builder may add the controller after this component; pick it up once it is there.
    if (!CharacterController) CharacterController = gameObject().GetComponent<engine::CharacterController>();
    return CharacterController.Get();
}
