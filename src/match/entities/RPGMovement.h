#pragma once
#include "common/SteeringCore.h"
#include "engine/core/Object.h"

namespace engine {
class CharacterController;
}

// A player's legs: moves the character controller along MovementDirection at a speed that ramps
// towards Speed, and turns the player towards RotationDirection, every frame. The states never move
// a player themselves; they aim this component and switch steering and tracking on and off (the
// shared rules are in SteeringCore).
class RPGMovement : public SteeringCore {
public:
    // When on, moving away from the facing direction costs speed (nothing beyond about 53°).
    bool LimitPlayerRotation = false;
    engine::Ref<engine::CharacterController> CharacterController;

    void Init(float acceleration, float agility, float rotationSpeed, float speed);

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
