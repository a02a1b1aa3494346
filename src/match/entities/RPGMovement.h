#pragma once
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class CharacterController;
}

// A player's legs: moves the character controller along MovementDirection at a speed that ramps
// towards Speed, and turns the player towards RotationDirection. The states never move a player
// themselves; they aim this component and switch steering (moving) and tracking (turning) on and off.
// There is no arrival behaviour: the player keeps going along the last direction until steering is
// switched off, so the states re-aim it every frame or stop it when they judge the target reached.
class RPGMovement : public engine::Component {
public:
    // Speed ramp factor: each frame CurrentSpeed may change by Acceleration × the time since start.
    float Acceleration = 1.0f;
    // A rating kept for the tuning screens; the movement itself does not read it.
    float Agility = 1.0f;
    // Turning rate: the share of the remaining turn done per second.
    float RotationSpeed = 3.0f;
    // Target speed in m/s; the states rewrite it for jogging, sprinting and steering.
    float Speed = 4.0f;
    // When on, moving away from the facing direction costs speed (nothing beyond about 53°).
    bool LimitPlayerRotation = false;
    bool Steer = false;
    bool Track = false;
    // The speed actually used this frame.
    float CurrentSpeed = 0.0f;
    // Only the direction matters; its length is ignored.
    engine::Vec3 MovementDirection{0, 0, 0};
    engine::Vec3 RotationDirection{0, 0, 0};
    engine::Ref<engine::CharacterController> CharacterController;

    void Init(float acceleration, float agility, float rotationSpeed, float speed);

    // Aims along the ground at `target` from where the player stands now; the direction is not
    // re-aimed as the player moves.
    void SetMoveTarget(const engine::Vec3& target);
    void SetMoveDirection(const engine::Vec3& direction);
    void SetRotateFacePosition(const engine::Vec3& target);
    void SetRotateFaceDirection(const engine::Vec3& direction);

    void SetSteeringOn() { Steer = true; }
    void SetSteeringOff() { Steer = false; }
    void SetTrackingOn() { Track = true; }
    void SetTrackingOff() { Track = false; }

    // One frame of movement along MovementDirection.
    void Move();
    // One frame of turning towards `direction`.
    void Rotate(const engine::Vec3& direction);

    void Awake() override;
    void Update() override;

private:
    engine::CharacterController* Controller();

    // The speed given to Init: faster than this, a player cannot turn sharply in one frame.
    float _initSpeed = 0.0f;
};
