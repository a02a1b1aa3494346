#include "match/entities/RPGMovement.h"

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

} // namespace

void RPGMovement::Init(float acceleration, float /*agility*/, float rotationSpeed, float speed) {
    Acceleration = acceleration;
    RotationSpeed = rotationSpeed;
    Speed = speed;
    _initSpeed = speed;
}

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
    RampSpeed(Time::time);
    const Vec3 direction = UnitOrZero(MovementDirection);
    if (LimitPlayerRotation) {
        const float facing = Vector3::Dot(transform().forward(), direction);
        CurrentSpeed *= facing > kMinFacingDotToMove ? facing : 0.0f;
    }

    if (engine::CharacterController* controller = Controller())
        controller->Move(direction * CurrentSpeed * Time::deltaTime);
}

void RPGMovement::Rotate(const Vec3& direction) {
    if (!CanFace(direction)) return;
    const Quat current = transform().rotation();
    Quat target = Quaternion::LookRotation(direction, Vector3::up);
    if (CurrentSpeed > _initSpeed && Quaternion::Angle(current, target) > kMaxTurnWhileFastDegrees)
        target = Quaternion::RotateTowards(current, target, kMaxTurnWhileFastDegrees);
    transform().SetRotation(TurnStep(current, target, Time::deltaTime));
}

engine::CharacterController* RPGMovement::Controller() {
    // A scene builder may add the controller after this component; pick it up once it is there.
    if (!CharacterController) CharacterController = gameObject().GetComponent<engine::CharacterController>();
    return CharacterController.Get();
}
